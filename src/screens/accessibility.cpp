// The accessibility of the windows: the picture controls' interface, the strips' entries, and
// the one path every announcement takes.
#include "screens/accessibility.h"

#include <QAccessibleWidget>
#include <QToolButton>

#include "play/shown_text.h"
#include "screens/picture_box.h"

namespace zorvanka::screens {

namespace {

AccessibilityWatch& watch() {
    static AccessibilityWatch w;
    return w;
}

// A picture control as a screen reader sees it: a graphic named for what it shows, or, when it
// shows text (the room's, a message's, a line said), static text that can be read whole.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureBoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, box->readable_text().isNull() ? QAccessible::Graphic : QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return box()->reads_as_text() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        // Static text without a name of its own is named by what it says.
        if (t == QAccessible::Name && box()->accessibleName().isEmpty() && box()->reads_as_text())
            return box()->readable_text();
        if (t == QAccessible::Value && box()->reads_as_text()) return box()->readable_text();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && box()->reads_as_text())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read-only text with no caret and no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        return box()->readable_text().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->readable_text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* picture_box_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(PictureBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

}  // namespace

QString readable_block(const Game& game, std::string_view block) {
    QStringList lines;
    for (const std::string& line : play::block_lines(game, block)) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

void set_hint(QToolButton& button, const QString& hint) {
    button.setToolTip(hint);
    button.setAccessibleName(hint);
}

void describe(QWidget& control, const QString& name, const QString& description) {
    if (control.accessibleName() != name) {
        control.setAccessibleName(name);
    }
    if (control.accessibleDescription() != description) control.setAccessibleDescription(description);
}

void set_accessibility_watch(AccessibilityWatch w) { watch() = std::move(w); }

void announce(QAccessibleEvent& event) {
    if (watch()) watch()(event);
    QAccessible::updateAccessibility(&event);
}

void announce_name_change(QObject& control) {
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    announce(event);
}

StripEntry::StripEntry(QWidget* strip, const char* name) : QAbstractButton(strip) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(picture_box_factory);
        return true;
    }();
    (void)installed;
}

}  // namespace zorvanka::screens
