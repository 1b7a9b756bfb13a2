#include "gui/geodetics_dump_window.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "batch/geodetics_dump_dialog.h"
#include "gui/qt_text.h"
#include "gui/window_style.h"

namespace ostrel {

namespace {

// A text box that hands every edit to one member of the dialog model.
QLineEdit* Box(const char* name, std::string& member, QWidget* parent) {
  auto* box = new QLineEdit(ToQString(member), parent);
  box->setObjectName(QLatin1String(name));
  QObject::connect(box, &QLineEdit::textChanged,
                   [&member](const QString& text) { member = FromQString(text); });
  return box;
}

// A drop-down list that hands the chosen row to one member of the model.
template <typename Rows>
QComboBox* List(const char* name, const Rows& rows, int& member, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QLatin1String(name));
  for (const auto& row : rows) list->addItem(ToQString(row));
  list->setCurrentIndex(member);
  QObject::connect(list, &QComboBox::currentIndexChanged, [&member](int row) { member = row; });
  return list;
}

}  // namespace

QWidget* MakeGeodeticsDumpWindow(QWidget* parent, GeodeticsDumpDialog& dialog) {
  auto* window = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint);
  window->setObjectName(QStringLiteral("frmOstrelGDBDump"));
  window->setWindowTitle(ToQString(GeodeticsDumpDialog::Caption));
  SetFormBackground(*window);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Project ID"), Box("ProjID", dialog.ProjID, window));
  form->addRow(QStringLiteral("Project Year"), Box("Year", dialog.Year, window));
  form->addRow(QStringLiteral("Geoid Model Used"),
               List("Geoid", GeodeticsDumpDialog::GeoidRows, dialog.Geoid, window));
  auto* when = new QHBoxLayout;
  when->addWidget(Box("User", dialog.User, window), 2);
  when->addWidget(new QLabel(QStringLiteral("on")));
  when->addWidget(Box("mDate", dialog.mDate, window), 1);
  form->addRow(QStringLiteral("Data Entered  By :"), when);

  auto* countyCaption = new QLabel(QStringLiteral("Default County Name if None Found in Input File"));
  auto* county = List("DefCo", dialog.DefaultCountyRows(), dialog.DefCo, window);
  county->setMaxVisibleItems(20);

  auto* buttons = new QDialogButtonBox;
  auto* proceed = buttons->addButton(QStringLiteral("&Continue"), QDialogButtonBox::AcceptRole);
  proceed->setObjectName(QStringLiteral("cmdContinue"));
  proceed->setDefault(true);
  auto* back = buttons->addButton(QStringLiteral("&Back"), QDialogButtonBox::RejectRole);
  back->setObjectName(QStringLiteral("cmdCancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, window, [window, &dialog] {
    dialog.Continue();
    window->accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, [window, &dialog] {
    dialog.Cancel();
    window->reject();
  });

  auto* layout = new QVBoxLayout(window);
  layout->addLayout(form);
  layout->addWidget(countyCaption);
  layout->addWidget(county);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return window;
}

GeodeticsDumpAnswer RunGeodeticsDumpWindow(QWidget* parent, const GeodeticsBatchInfo& start) {
  GeodeticsDumpDialog dialog(start);
  QWidget* window = MakeGeodeticsDumpWindow(parent, dialog);
  static_cast<QDialog*>(window)->exec();
  delete window;
  return dialog.Answer();
}

}  // namespace ostrel
