#include "gui/delimited_utility_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/delimited_utility_model.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

namespace {

constexpr int TwipsPerPixel = 15;  // at 96 dots per inch, Qt's logical pixel

QPushButton* Button(const char* name, const char* text, const char* tip) {
  auto* button = new QPushButton(QString::fromLatin1(text));
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(tip));
  button->setAutoDefault(false);
  return button;
}

template <typename Widget>
Widget* Control(Widget* widget, const char* name, const char* tip) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setToolTip(QString::fromLatin1(tip));
  return widget;
}

// The window: every control event is one model call followed by a repaint of
// all controls from the model.
class DelimitedUtilityWindow : public QDialog {
 public:
  DelimitedUtilityWindow(QWidget* parent, Session& session, char mode)
      : QDialog(parent), model_(session, mode) {
    setObjectName(QStringLiteral("frmOstrelComDel"));
    setWindowIcon(ProgramIcon());
    Build();
    Connect();
    Repaint();
    if (parent != nullptr) {
      const DelimitedUtilityModel::Offset offset = model_.WindowOffset();
      move(parent->window()->pos() +
           QPoint(offset.Left / TwipsPerPixel, offset.Top / TwipsPerPixel));
    }
  }

  DelimitedUtilityChoice Choice() const { return model_.Choice(); }

  void accept() override {
    model_.Accept();
    QDialog::accept();
  }

  // Escape, the window's close button and "Cancel and Return".
  void reject() override {
    model_.Cancel();
    QDialog::reject();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((watched == fmtList_->viewport() && type == QEvent::MouseButtonRelease) ||
        (watched == fmtList_ && type == QEvent::FocusOut)) {
      Act([this] { model_.PlaceCursor(fmtList_->textCursor().position()); });
    } else if (watched == hdrList_ && type == QEvent::FocusOut) {
      Act([this] { model_.LeaveHeader(FromQString(hdrList_->toPlainText())); });
    } else if (watched == delim_ && type == QEvent::FocusIn) {
      QTimer::singleShot(0, delim_, &QLineEdit::selectAll);
    } else if ((watched == notation_ || watched == delim_ || watched == fmtNames_->lineEdit()) &&
               type == QEvent::KeyPress) {
      // Enter here moves on to the field list (leaving the box takes what was
      // typed); everywhere else it presses "Accept and Continue".
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        fmtList_->setFocus();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  void Build() {
    fmtNames_ = Control(new QComboBox, "FmtNames",
                        "The name of the current format specification.  Type over the displayed "
                        "text to change the name.");
    fmtNames_->setEditable(true);
    fmtNames_->setInsertPolicy(QComboBox::NoInsert);
    fmtNames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fmtNames_->setMinimumContentsLength(32);
    copy_ = Button("btnCpyFmt", "Copy", "Add a copy of the current format to the list.");
    add_ = Button("btnNewFmt", "Add", "Add a new format to the list.");
    remove_ = Button("btnDelFmt", "Remove", "Remove the current format from the list.");
    save_ = Button("btnSaveFmts", "Save", "Save the current format definition list.");

    auto* defined = new QGroupBox(QStringLiteral("Defined Formats"));
    auto* definedLayout = new QGridLayout(defined);
    auto* nameLabel = new QLabel(QStringLiteral("Format Name :"));
    nameLabel->setBuddy(fmtNames_);
    definedLayout->addWidget(nameLabel, 0, 0, 1, 4);
    definedLayout->addWidget(fmtNames_, 1, 0, 1, 4);
    definedLayout->addWidget(copy_, 2, 0);
    definedLayout->addWidget(add_, 2, 1);
    definedLayout->addWidget(remove_, 2, 2);
    definedLayout->addWidget(save_, 2, 3);

    fmtList_ = Control(new QPlainTextEdit, "FmtList",
                       "Click here to set the cursor position, or use field keys.");
    fmtList_->setReadOnly(true);
    fmtList_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fmtList_->setMinimumSize(fmtList_->fontMetrics().averageCharWidth() * 60,
                             fmtList_->fontMetrics().lineSpacing() * 5);
    prev_ = Button("btnPrevFld", "Prev Field", "Move the cursor to the previous field.");
    next_ = Button("btnNextFld", "Next Field", "Move the cursor to the next field.");
    delete_ = Button("btnDelete", "Delete  Field", "Delete the field containing the cursor.");
    addFmt_ = Control(new QComboBox, "AddFmt",
                      "Click to add a field to the format specification at the cursor position.");
    for (const std::string& entry : DelimitedUtilityModel::FieldEntries()) {
      addFmt_->addItem(ToQString(entry));
    }
    addFmt_->setCurrentIndex(-1);
    notation_ = Control(new QComboBox, "lstLLFormat",
                        "Select a format for latitude and longitude output.");
    for (const std::string_view entry : DelimitedUtilityModel::NotationEntries) {
      notation_->addItem(ToQString(entry));
    }
    delim_ = Control(new QLineEdit, "Delim", "Enter the one-character delimiter.");
    delim_->setMaximumWidth(delim_->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) * 2);

    auto* current = new QGroupBox(QStringLiteral("Current Format Specification"));
    auto* currentLayout = new QGridLayout(current);
    insertAt_ = new QLabel;
    insertAt_->setObjectName(QStringLiteral("lblInsertAt"));
    currentLayout->addWidget(fmtList_, 0, 0, 1, 3);
    currentLayout->addWidget(insertAt_, 1, 0, 1, 3);
    currentLayout->addWidget(prev_, 2, 0);
    currentLayout->addWidget(next_, 2, 1);
    currentLayout->addWidget(delete_, 2, 2);
    auto* addLabel = new QLabel(QStringLiteral("Add a Field to the Format"));
    addLabel->setBuddy(addFmt_);
    currentLayout->addWidget(addLabel, 3, 0, 1, 3);
    currentLayout->addWidget(addFmt_, 4, 0, 1, 3);
    auto* options = new QHBoxLayout;
    auto* notationLabel = new QLabel(QStringLiteral("Lat-Long Output Format :"));
    notationLabel->setBuddy(notation_);
    auto* delimLabel = new QLabel(QStringLiteral("Delimiter :"));
    delimLabel->setBuddy(delim_);
    options->addWidget(notationLabel);
    options->addWidget(notation_);
    options->addStretch();
    options->addWidget(delimLabel);
    options->addWidget(delim_);
    currentLayout->addLayout(options, 5, 0, 1, 3);

    hdrList_ = Control(new QPlainTextEdit, "HdrList",
                       "This header will be the first line of the output file if box below is "
                       "checked.");
    hdrList_->setMinimumHeight(hdrList_->fontMetrics().lineSpacing() * 3);
    // A tab delimiter reads as a narrow gap, not a jump to the next column.
    for (QPlainTextEdit* text : {fmtList_, hdrList_}) {
      text->setTabStopDistance(text->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
      text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    edit_ = Button("btnEditHdr", "Edit", "Edit the header for specific needs.");
    generate_ = Button("btnGenHdr", "Generate",
                       "Build a generic header based on current format specification.");
    showHead_ = Control(new QCheckBox(QStringLiteral("Include Header in Output File")),
                        "chkShowHead", "Check to send the header line to the output file.");

    auto* header = new QGroupBox(QStringLiteral("Header Line"));
    auto* headerLayout = new QGridLayout(header);
    headerLayout->addWidget(hdrList_, 0, 0, 1, 3);
    headerLayout->addWidget(edit_, 1, 0);
    headerLayout->addWidget(generate_, 1, 1);
    headerLayout->addWidget(showHead_, 2, 0, 1, 3);

    // A job's source: its first lines as the current layout reads them.
    QGroupBox* preview = nullptr;
    if (model_.ShowsPreview()) {
      preview = new QGroupBox(QStringLiteral("Source File, First Lines"));
      preview_ = new QTableWidget(preview);
      preview_->setObjectName(QStringLiteral("tblPreview"));
      preview_->setToolTip(QStringLiteral("The first lines of the source file, cut into the "
                                          "fields of the current format."));
      preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
      preview_->setFocusPolicy(Qt::NoFocus);
      const int line = preview_->fontMetrics().lineSpacing() + 6;
      preview_->verticalHeader()->setDefaultSectionSize(line);
      preview_->setMinimumSize(preview_->fontMetrics().averageCharWidth() * 60, line * 7);
      (new QVBoxLayout(preview))->addWidget(preview_);
    }

    cancel_ = Button("btnCancel", "Cancel and Return", "Cancel and return to previous screen.");
    done_ = Button("btnDone", "&Accept and Continue",
                   "Accept current format specification and proceed.");
    done_->setDefault(true);
    auto* leave = new QHBoxLayout;
    leave->addStretch();
    leave->addWidget(cancel_);
    leave->addWidget(done_);

    saveStatus_ = new QLabel;
    saveStatus_->setObjectName(QStringLiteral("lblSaveStatus"));
    saveStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveStatus_->setWordWrap(true);
    definedLayout->addWidget(saveStatus_, 3, 0, 1, 4);

    // The preview stands beside the layout it shows, so the window stays
    // low enough for a small screen.
    auto* edit = new QVBoxLayout;
    edit->addWidget(defined);
    edit->addWidget(current, 1);
    edit->addWidget(header);
    auto* columns = new QHBoxLayout;
    columns->addLayout(edit, 1);
    if (preview != nullptr) columns->addWidget(preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(leave);

    fmtList_->installEventFilter(this);
    fmtList_->viewport()->installEventFilter(this);
    hdrList_->installEventFilter(this);
    delim_->installEventFilter(this);
    notation_->installEventFilter(this);
    fmtNames_->lineEdit()->installEventFilter(this);
  }

  template <typename Call>
  void Act(Call call) {
    call();
    Repaint();
  }

  void Connect() {
    connect(fmtNames_, &QComboBox::activated, this,
            [this](int entry) { Act([&] { model_.SelectFormat(entry); }); });
    connect(fmtNames_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] {
              Act([this] { model_.LeaveFormatName(FromQString(fmtNames_->currentText())); });
            });
    connect(addFmt_, &QComboBox::activated, this,
            [this](int kind) { Act([&] { model_.AddField(kind); }); });
    connect(notation_, &QComboBox::activated, this,
            [this](int row) { Act([&] { model_.LeaveNotation(row); }); });
    connect(delim_, &QLineEdit::editingFinished, this,
            [this] { Act([this] { model_.LeaveDelimiter(FromQString(delim_->text())); }); });
    connect(showHead_, &QCheckBox::toggled, this,
            [this](bool ticked) { Act([&] { model_.SetIncludeHeader(ticked); }); });
    const std::pair<QPushButton*, void (DelimitedUtilityModel::*)()> buttons[] = {
        {copy_, &DelimitedUtilityModel::CopyFormat},
        {add_, &DelimitedUtilityModel::AddFormat},
        {remove_, &DelimitedUtilityModel::RemoveFormat},
        {save_, &DelimitedUtilityModel::SaveFormats},
        {prev_, &DelimitedUtilityModel::PrevField},
        {next_, &DelimitedUtilityModel::NextField},
        {delete_, &DelimitedUtilityModel::DeleteField},
        {generate_, &DelimitedUtilityModel::GenerateHeader},
        {edit_, &DelimitedUtilityModel::EditHeader},
    };
    for (const auto& [button, call] : buttons) {
      connect(button, &QPushButton::clicked, this,
              [this, call = call] { Act([&] { (model_.*call)(); }); });
    }
    connect(edit_, &QPushButton::clicked, hdrList_, [this] { hdrList_->setFocus(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
  }

  void Repaint() {
    setWindowTitle(ToQString(model_.Caption()));
    {
      const QSignalBlocker block(fmtNames_);
      const QSignalBlocker blockEdit(fmtNames_->lineEdit());
      QStringList entries;
      for (const std::string& entry : model_.Entries()) entries << ToQString(entry);
      QStringList shown;
      for (int i = 0; i < fmtNames_->count(); ++i) shown << fmtNames_->itemText(i);
      if (shown != entries) {
        fmtNames_->clear();
        fmtNames_->addItems(entries);
      }
      fmtNames_->setCurrentIndex(model_.CurrentEntry());
      fmtNames_->setEditText(ToQString(model_.NameText()));
    }
    {
      const QSignalBlocker block(fmtList_);
      const QString text = ToQString(model_.FieldListText());
      if (fmtList_->toPlainText() != text) fmtList_->setPlainText(text);
      QTextCursor cursor = fmtList_->textCursor();
      cursor.setPosition(model_.Cursor());
      fmtList_->setTextCursor(cursor);
      ShowInsertionPoint();
    }
    saveStatus_->setText(ToQString(model_.SaveStatus()));
    saveStatus_->setVisible(!model_.SaveStatus().empty());
    ShowPreview();
    {
      const QSignalBlocker block(delim_);
      delim_->setText(ToQString(model_.DelimiterText()));
    }
    {
      const QSignalBlocker block(notation_);
      notation_->setCurrentIndex(model_.NotationRow());
    }
    {
      const QSignalBlocker block(hdrList_);
      const QString text = ToQString(model_.HeaderText());
      if (hdrList_->toPlainText() != text) hdrList_->setPlainText(text);
      hdrList_->setEnabled(model_.HeaderEditable());
    }
    {
      const QSignalBlocker block(showHead_);
      showHead_->setChecked(model_.IncludeHeader());
    }
  }

  // The read-only field list shows no text cursor: the field a new one goes
  // in front of is marked instead, and named below the list.
  void ShowInsertionPoint() {
    const std::string field = model_.FieldAtCursor();
    QTextEdit::ExtraSelection mark;
    mark.cursor = fmtList_->textCursor();
    mark.cursor.setPosition(model_.Cursor() + static_cast<int>(field.size()),
                            QTextCursor::KeepAnchor);
    mark.format.setBackground(palette().color(QPalette::Highlight));
    mark.format.setForeground(palette().color(QPalette::HighlightedText));
    fmtList_->setExtraSelections(field.empty() ? QList<QTextEdit::ExtraSelection>{}
                                               : QList<QTextEdit::ExtraSelection>{mark});
    insertAt_->setText(field.empty() ? QStringLiteral("A new field goes at the end.")
                                     : QStringLiteral("A new field goes before ") +
                                           ToQString(field) + QLatin1Char('.'));
  }

  // One row per field of the layout, one column per line of the file.
  void ShowPreview() {
    if (preview_ == nullptr) return;
    const std::vector<std::string> headings = model_.PreviewHeadings();
    const auto lines = model_.PreviewRows();
    preview_->clear();
    preview_->setRowCount(static_cast<int>(headings.size()));
    preview_->setColumnCount(static_cast<int>(lines.size()));
    QStringList fields;
    for (const std::string& heading : headings) fields << ToQString(heading);
    preview_->setVerticalHeaderLabels(fields);
    QStringList numbers;
    for (std::size_t line = 1; line <= lines.size(); ++line) {
      numbers << QStringLiteral("Line %1").arg(line);
    }
    preview_->setHorizontalHeaderLabels(numbers);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      for (std::size_t field = 0; field < lines[line].size() && field < headings.size(); ++field) {
        preview_->setItem(static_cast<int>(field), static_cast<int>(line),
                          new QTableWidgetItem(ToQString(lines[line][field])));
      }
    }
    preview_->resizeColumnsToContents();
  }

  DelimitedUtilityModel model_;
  QLabel* insertAt_ = nullptr;
  QLabel* saveStatus_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QComboBox* fmtNames_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* save_ = nullptr;
  QPlainTextEdit* fmtList_ = nullptr;
  QPushButton* prev_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* delete_ = nullptr;
  QComboBox* addFmt_ = nullptr;
  QComboBox* notation_ = nullptr;
  QLineEdit* delim_ = nullptr;
  QPlainTextEdit* hdrList_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* generate_ = nullptr;
  QCheckBox* showHead_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* done_ = nullptr;
};

}  // namespace

DelimitedUtilityChoice RunDelimitedFormatUtility(QWidget* parent, Session& session, char mode) {
  DelimitedUtilityWindow window(parent, session, mode);
  window.exec();
  return window.Choice();
}

}  // namespace ostrel
