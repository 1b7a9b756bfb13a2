/*
 * Implements the label symbology dialog as a view over DelormeModel. Three lists choose the
 * symbol, size and colour, and a line edit takes a symbol by name or number. Each user action
 * writes one model field or calls one model method, after which Repaint copies the model's rows
 * and symbol text back to the controls under signal blockers. Continue closes the dialog only when
 * the model's Continue agrees, reject calls the model's Back first, and RunDelormeDialog returns
 * the model's Answer either way.
 */
#include "gui/delorme_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/dialog_parts.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

namespace {

// Fills a combo box with one entry per row, with textOf picking the text to show. This lets the
// symbol rows' Text member and the plain string rows share one helper.
template <typename Rows, typename TextOf>
QComboBox* MakeList(const char* name, const Rows& rows, TextOf textOf, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (const auto& row : rows) list->addItem(ToQString(textOf(row)));
  return list;
}

}  // namespace

// The initializers follow the header's member order, model_ first, so every list exists before the
// connections and the first Repaint use it.
DelormeDialog::DelormeDialog(const DelormeSymbology& current, Ui& ui, QWidget* parent)
    : QDialog(parent),
      model_(current, ui),
      symbols_(MakeList(
          "Combo1", DelormeModel::SymbolRows, [](const DelormeSymbolRow& row) { return row.Text; },
          this)),
      symbol_(new QLineEdit(this)),
      sizes_(MakeList(
          "Combo2", DelormeModel::SizeRows, [](std::string_view row) { return row; }, this)),
      colors_(MakeList(
          "Combo3", DelormeModel::ColorRows, [](std::string_view row) { return row; }, this)) {
  setObjectName(QStringLiteral("frmOstrelDelorme"));
  setWindowTitle(ToQString(DelormeModel::Caption));
  setWindowIcon(ProgramIcon());
  symbol_->setObjectName(QStringLiteral("Symbol"));
  symbol_->setToolTip(QStringLiteral("Enter any legal DeLorme symbol number (1 - 56)"));

  // activated, not currentIndexChanged: choosing the row already shown
  // fills the symbol again.
  connect(symbols_, &QComboBox::activated, this, [this](int row) {
    model_.SelectSymbolRow(row);
    Repaint();
  });
  connect(symbol_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    // The typed text is stored as it stands; whether it names a usable symbol is decided by the
    // model's Continue.
    model_.Symbol = FromQString(typed);
    Repaint();
  });
  connect(sizes_, &QComboBox::activated, this, [this](int row) {
    model_.SizeRow = row;
    Repaint();
  });
  connect(colors_, &QComboBox::activated, this, [this](int row) {
    model_.ColorRow = row;
    Repaint();
  });

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("SYMBOL"), this), 0, 0);
  grid->addWidget(symbols_, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Name  or  Number"), this), 0, 1);
  grid->addWidget(symbol_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("SIZE"), this), 2, 0);
  grid->addWidget(sizes_, 3, 0);
  grid->addWidget(new QLabel(QStringLiteral("COLOR"), this), 2, 1);
  grid->addWidget(colors_, 3, 1);

  const DialogButtons buttons =
      MakeDialogButtons(this, "cmdContinue", QStringLiteral("&Continue"), QString(), "cmdCancel",
                        QStringLiteral("&Back"), QString());
  // Accepting goes through Continue rather than straight to accept, so the model can keep the
  // dialog open.
  connect(buttons.Accept, &QPushButton::clicked, this, &DelormeDialog::Continue);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons.Row);
  Repaint();
}

void DelormeDialog::Continue() {
  if (model_.Continue()) {
    accept();
    return;
  }
  // When the model refuses, focus returns to the symbol box with its text selected, so the next
  // keystroke replaces it.
  symbol_->setFocus();
  symbol_->selectAll();
}

void DelormeDialog::reject() {
  // Back reaches the model before the dialog closes, whichever of Back, Escape or the close button
  // caused it.
  model_.Back();
  QDialog::reject();
}

void DelormeDialog::Repaint() {
  // Each list's row is set under a blocker, so repainting fires none of the lists' signals. The
  // symbol row is read through a method, while the size and colour rows are plain model fields.
  for (const auto& [list, row] : {std::pair{symbols_, model_.SymbolRow()},
                                  {sizes_, model_.SizeRow},
                                  {colors_, model_.ColorRow}}) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(row);
  }
  const QSignalBlocker blocker(symbol_);
  ShowText(symbol_, model_.Symbol);
}

DelormeSymbology RunDelormeDialog(QWidget* parent, const DelormeSymbology& current, Ui& ui) {
  DelormeDialog dialog(current, ui, parent);
  dialog.exec();
  // Answer is read after exec, whether Continue or Back closed the dialog.
  return dialog.Answer();
}

}  // namespace ostrel
