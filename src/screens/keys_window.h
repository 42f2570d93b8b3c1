// The list of keys (F1): the key table as the player reads it, window by window.
#pragma once

#include <QDialog>

class QTableWidget;

namespace zorvanka::screens {

class KeysWindow : public QDialog {
    Q_OBJECT
public:
    KeysWindow();

    // Shows the list centred on `opener` (the screen when null); it takes the keys until
    // Escape closes it, also over a message window.
    void open_over(QWidget* opener);

    QTableWidget* table() const { return table_; }

private:
    QTableWidget* table_;
};

}  // namespace zorvanka::screens
