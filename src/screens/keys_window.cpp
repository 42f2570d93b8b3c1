// The keys window: one line per row of the key table.
#include "screens/keys_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/companion_window.h"
#include "screens/keyboard.h"

namespace zorvanka::screens {

// Made without a parent, so it is its own top-level window; the keyboard control holds it from its
// first use on.
KeysWindow::KeysWindow() : QDialog(nullptr, Qt::Dialog) {
    setObjectName(QStringLiteral("keysWindow"));
    setWindowTitle(QStringLiteral("Keys"));
    // Over a modal message window too, which would otherwise keep its keys from this list.
    setWindowModality(Qt::ApplicationModal);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("keysTable"));
    table_->setColumnCount(3);
    table_->setHorizontalHeaderLabels({QStringLiteral("Window"), QStringLiteral("Keys"), QStringLiteral("What they do")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(QStringLiteral("Keys"));
    // The table is filled once, here: each row of key_table() becomes one line with its scope
    // title, its keys text and its action text, in the table's own order.
    const auto& rows = key_table();
    // Rows must exist before setItem can place items in them.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const KeyBinding& row = rows[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, new QTableWidgetItem(scope_title(row.scope)));
        table_->setItem(r, 1, new QTableWidgetItem(QString::fromUtf8(row.keys)));
        table_->setItem(r, 2, new QTableWidgetItem(QString::fromUtf8(row.action)));
    }
    // The columns are fitted to their text first, and the stretch then gives any spare width to
    // the last, the action column.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    resize(820, 600);
}

void KeysWindow::open_over(QWidget* opener) {
    // Centred on the opener's frame, title bar included; with no opener and no primary screen the
    // window keeps its last position.
    if (opener) {
        centre_on(*this, opener->frameGeometry());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        centre_on(*this, screen->availableGeometry());
    }
    show();
    raise();
    activateWindow();
    table_->setFocus();
    // The first row is selected so the arrow keys start from the top; an empty table has no row to
    // select.
    if (table_->rowCount() > 0) table_->selectRow(0);
}

}  // namespace zorvanka::screens
