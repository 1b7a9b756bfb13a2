/*
 * Builds the batch-information dialog of the Geodetics database dump over a GeodeticsDumpModel and
 * runs it modally. Each text box and drop-down writes every change straight into one model member
 * it holds by reference, so the model always matches the screen and nothing is read back when the
 * dialog closes. Continue calls model.Continue() and then accepts; Back calls model.Cancel() and
 * then rejects. RunGeodeticsDumpWindow keeps the model on its own stack, deletes the window after
 * exec returns, and only then asks the model for its answer.
 */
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

#include "app/geodetics_dump_model.h"
#include "gui/qt_text.h"
#include "gui/window_style.h"

namespace ostrel {

namespace {

// A text box that hands every edit to one member of the dialog model.
QLineEdit* Box(const char* name, std::string& member, QWidget* parent) {
  // The box starts from the member's current text. The lambda keeps a reference to `member`, so
  // the model must outlive the box. textChanged also fires on programmatic setText, so such
  // changes reach the model too.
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
  // The first addItem already makes row 0 current. Because the signal is connected only after the
  // index is set, neither that step nor this line writes back into `member`.
  list->setCurrentIndex(member);
  QObject::connect(list, &QComboBox::currentIndexChanged, [&member](int row) { member = row; });
  return list;
}

}  // namespace

QWidget* MakeGeodeticsDumpWindow(QWidget* parent, GeodeticsDumpModel& model) {
  // The fixed-size hint here and SetFixedSize on the layout below keep the dialog at its laid-out
  // size, so it cannot be resized.
  auto* window = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint);
  window->setObjectName(QStringLiteral("frmOstrelGDBDump"));
  window->setWindowTitle(ToQString(GeodeticsDumpModel::Caption));
  SetFormBackground(*window);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Project ID"), Box("ProjID", model.ProjectId, window));
  form->addRow(QStringLiteral("Project Year"), Box("Year", model.ProjectYear, window));
  form->addRow(QStringLiteral("Geoid Model Used"),
               List("Geoid", GeodeticsDumpModel::GeoidRows, model.GeoidRow, window));
  auto* when = new QHBoxLayout;
  when->addWidget(Box("User", model.EnteredBy, window), 2);
  when->addWidget(new QLabel(QStringLiteral("on")));
  when->addWidget(Box("mDate", model.EnteredDate, window), 1);
  form->addRow(QStringLiteral("Data Entered  By :"), when);

  auto* countyCaption =
      new QLabel(QStringLiteral("Default County Name if None Found in Input File"));
  auto* county = List("DefCo", model.DefaultCountyRows(), model.DefaultCountyRow, window);
  county->setMaxVisibleItems(20);

  auto* buttons = new QDialogButtonBox;
  auto* proceed = buttons->addButton(QStringLiteral("&Continue"), QDialogButtonBox::AcceptRole);
  proceed->setObjectName(QStringLiteral("cmdContinue"));
  proceed->setDefault(true);
  auto* back = buttons->addButton(QStringLiteral("&Back"), QDialogButtonBox::RejectRole);
  back->setObjectName(QStringLiteral("cmdCancel"));
  // Both lambdas capture the model by reference. Passing `window` as the context ties each
  // connection to the dialog's lifetime.
  QObject::connect(buttons, &QDialogButtonBox::accepted, window, [window, &model] {
    model.Continue();
    window->accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, [window, &model] {
    model.Cancel();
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

std::optional<GeodeticsBatchInfo> RunGeodeticsDumpWindow(QWidget* parent,
                                                         const GeodeticsBatchInfo& start) {
  // The model lives only for this call. Deleting the window before returning also removes every
  // lambda that refers to the model.
  GeodeticsDumpModel model(start);
  QWidget* window = MakeGeodeticsDumpWindow(parent, model);
  // The cast holds because MakeGeodeticsDumpWindow always returns a QDialog. exec blocks until
  // Continue, Back or the close box ends the dialog.
  static_cast<QDialog*>(window)->exec();
  delete window;
  return model.Answer();
}

}  // namespace ostrel
