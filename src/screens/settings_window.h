// The settings screen: five check boxes for the client settings, close, and save (which writes
// the settings file). Not modal.
#pragma once

#include <QWidget>

#include "screens/session.h"

class QCheckBox;
class QPushButton;

namespace zorvanka::screens {

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(Session& session);
    void apply_captions();

    // Menu click, the boxes set from the settings, centred on the opener, shown.
    void open_over(QWidget& opener);

    QCheckBox* intro_box() const { return intro_box_; }
    QCheckBox* sound_box() const { return sound_box_; }
    QCheckBox* fullscreen_box() const { return fullscreen_box_; }
    QCheckBox* setscreen_box() const { return setscreen_box_; }
    QCheckBox* staticicons_box() const { return staticicons_box_; }
    QPushButton* close_button() const { return close_button_; }
    QPushButton* save_button() const { return save_button_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void close_clicked();
    void save_clicked();

    Session& session_;
    QCheckBox* intro_box_;
    QCheckBox* sound_box_;
    QCheckBox* fullscreen_box_;
    QCheckBox* setscreen_box_;
    QCheckBox* staticicons_box_;
    QPushButton* close_button_;
    QPushButton* save_button_;
};

}  // namespace zorvanka::screens
