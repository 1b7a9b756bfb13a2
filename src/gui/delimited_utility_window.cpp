/*
 * Implements the delimited format utility as a thin view over DelimitedUtilityModel, which holds
 * all the state: the format list, field layout, cursor, delimiter, notation and header. Build
 * creates and lays out the controls. Connect routes each control signal through Act, which makes
 * one model call and then runs Repaint. Repaint writes every control back from the model under
 * signal blockers, so repainting never re-enters the handlers. The event filter covers what
 * signals don't: clicks and focus loss in the read-only field list, focus loss in the header, and
 * Enter in the single-line boxes.
 */
#include "gui/delimited_utility_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/delimited_utility_model.h"
#include "gui/dialog_parts.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

namespace {

constexpr int TwipsPerPixel = 15;  // at 96 dots per inch, Qt's logical pixel

// Buttons are not auto-default, so a focused button does not take Enter for itself; Enter reaches
// the one default button, "Accept and Continue".
QPushButton* Button(const char* name, const char* text, const char* tip) {
  auto* button = Named(new QPushButton(QLatin1String(text)), name, tip);
  button->setAutoDefault(false);
  return button;
}

// The window: every control event is one model call followed by a repaint of
// all controls from the model.
class DelimitedUtilityWindow : public QDialog {
 public:
  // The model is built from the session and mode before any control exists. Build must run before
  // Connect and Repaint, because both dereference the control pointers. The first Repaint fills
  // every control before the window is shown.
  DelimitedUtilityWindow(QWidget* parent, Session& session, char mode)
      : QDialog(parent), model_(session, mode) {
    setObjectName(QStringLiteral("frmOstrelComDel"));
    setWindowIcon(ProgramIcon());
    Build();
    Connect();
    Repaint();
    if (parent != nullptr) {
      // The window is placed only when there is a parent; otherwise Qt picks the position. The
      // model's offset is in twips and is measured from the parent's top-level window; for
      // example, Left 1500 and Top 750 become 100 and 50 pixels.
      const DelimitedUtilityModel::Offset offset = model_.WindowOffset();
      move(parent->window()->pos() +
           QPoint(offset.Left / TwipsPerPixel, offset.Top / TwipsPerPixel));
    }
  }

  // This is read after exec returns and reflects whatever the model recorded in Accept or Cancel.
  DelimitedUtilityChoice Choice() const { return model_.Choice(); }

  void accept() override {
    // The model is told before the dialog closes, so Choice is settled by the time exec returns.
    // Both Enter, through the default button, and a click on "Accept and Continue" arrive here.
    model_.Accept();
    QDialog::accept();
  }

  // Escape, the window's close button and "Cancel and Return".
  void reject() override {
    // Cancel reaches the model before the dialog closes, so Choice already records the cancel when
    // exec returns.
    model_.Cancel();
    QDialog::reject();
  }

 protected:
  // Returns true only for Enter in the three single-line boxes, which swallows the key. Every
  // other event goes on to the base filter and then to the watched control.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((watched == fieldList_->viewport() && type == QEvent::MouseButtonRelease) ||
        (watched == fieldList_ && type == QEvent::FocusOut)) {
      // Mouse releases arrive at the viewport, not at the edit itself, so both are watched. The
      // text cursor has already moved to the click, and its character position goes to the model.
      // Act's Repaint then puts the cursor wherever the model says.
      Act([this] { model_.PlaceCursor(fieldList_->textCursor().position()); });
    } else if (watched == header_ && type == QEvent::FocusOut) {
      // The header's text reaches the model only when focus leaves the header, since no signal
      // carries its keystrokes.
      Act([this] { model_.LeaveHeader(FromQString(header_->toPlainText())); });
    } else if (watched == delimiter_ && type == QEvent::FocusIn) {
      // A zero-delay timer selects the text after the line edit has finished handling the event
      // that gave it focus; a selection made inside FocusIn could be undone by that handling.
      QTimer::singleShot(0, delimiter_, &QLineEdit::selectAll);
    } else if ((watched == notation_ || watched == delimiter_ ||
                watched == formatNames_->lineEdit()) &&
               type == QEvent::KeyPress) {
      // Enter here moves on to the field list (leaving the box takes what was
      // typed); everywhere else it presses "Accept and Continue".
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Moving focus to the field list makes the box lose focus, so its editingFinished hands the
      // typed text to the model. Returning true keeps Enter from reaching the dialog's default
      // button.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        fieldList_->setFocus();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  // Controls are created without a parent; the dialog adopts them once the top layout is set on
  // it.
  void Build() {
    formatNames_ = Named(new QComboBox, "FmtNames",
                         "The name of the current format specification.  Type over the displayed "
                         "text to change the name.");
    // The box is editable so that a name can be typed over it. NoInsert stops Enter from adding
    // the typed text as a new entry, which leaves renames to the model through LeaveFormatName.
    formatNames_->setEditable(true);
    formatNames_->setInsertPolicy(QComboBox::NoInsert);
    formatNames_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    formatNames_->setMinimumContentsLength(32);
    copyFormat_ = Button("btnCpyFmt", "Copy", "Add a copy of the current format to the list.");
    addFormat_ = Button("btnNewFmt", "Add", "Add a new format to the list.");
    removeFormat_ = Button("btnDelFmt", "Remove", "Remove the current format from the list.");
    saveFormats_ = Button("btnSaveFmts", "Save", "Save the current format definition list.");

    auto* defined = new QGroupBox(QStringLiteral("Defined Formats"));
    auto* definedLayout = new QGridLayout(defined);
    auto* nameLabel = new QLabel(QStringLiteral("Format Name :"));
    nameLabel->setBuddy(formatNames_);
    definedLayout->addWidget(nameLabel, 0, 0, 1, 4);
    definedLayout->addWidget(formatNames_, 1, 0, 1, 4);
    definedLayout->addWidget(copyFormat_, 2, 0);
    definedLayout->addWidget(addFormat_, 2, 1);
    definedLayout->addWidget(removeFormat_, 2, 2);
    definedLayout->addWidget(saveFormats_, 2, 3);

    fieldList_ = Named(new QPlainTextEdit, "FmtList",
                       "Click here to set the cursor position, or use field keys.");
    // The list is read-only but still selectable by mouse and keyboard, so clicks and arrow keys
    // move the text cursor that the event filter reports as the insertion point.
    fieldList_->setReadOnly(true);
    fieldList_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The minimum size is sixty average characters wide and five lines high, whatever the font.
    fieldList_->setMinimumSize(fieldList_->fontMetrics().averageCharWidth() * 60,
                               fieldList_->fontMetrics().lineSpacing() * 5);
    previousField_ = Button("btnPrevFld", "Prev Field", "Move the cursor to the previous field.");
    nextField_ = Button("btnNextFld", "Next Field", "Move the cursor to the next field.");
    deleteField_ = Button("btnDelete", "Delete  Field", "Delete the field containing the cursor.");
    addField_ = Named(new QComboBox, "AddFmt",
                      "Click to add a field to the format specification at the cursor position.");
    for (const std::string& entry : DelimitedUtilityModel::FieldEntries()) {
      addField_->addItem(ToQString(entry));
    }
    // The box starts with no entry shown, so it reads as a prompt. Because activated fires on
    // every choice, even of the entry already shown, choosing the same kind again adds another
    // field.
    addField_->setCurrentIndex(-1);
    notation_ =
        Named(new QComboBox, "lstLLFormat", "Select a format for latitude and longitude output.");
    for (const std::string_view entry : DelimitedUtilityModel::NotationEntries) {
      notation_->addItem(ToQString(entry));
    }
    delimiter_ = Named(new QLineEdit, "Delim", "Enter the one-character delimiter.");
    // The delimiter box is capped at twice the width of four 'M's, since it holds a single
    // character.
    delimiter_->setMaximumWidth(
        delimiter_->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) * 2);

    auto* current = new QGroupBox(QStringLiteral("Current Format Specification"));
    auto* currentLayout = new QGridLayout(current);
    insertAt_ = new QLabel;
    insertAt_->setObjectName(QStringLiteral("lblInsertAt"));
    currentLayout->addWidget(fieldList_, 0, 0, 1, 3);
    currentLayout->addWidget(insertAt_, 1, 0, 1, 3);
    currentLayout->addWidget(previousField_, 2, 0);
    currentLayout->addWidget(nextField_, 2, 1);
    currentLayout->addWidget(deleteField_, 2, 2);
    auto* addLabel = new QLabel(QStringLiteral("Add a Field to the Format"));
    addLabel->setBuddy(addField_);
    currentLayout->addWidget(addLabel, 3, 0, 1, 3);
    currentLayout->addWidget(addField_, 4, 0, 1, 3);
    auto* options = new QHBoxLayout;
    auto* notationLabel = new QLabel(QStringLiteral("Lat-Long Output Format :"));
    notationLabel->setBuddy(notation_);
    auto* delimLabel = new QLabel(QStringLiteral("Delimiter :"));
    delimLabel->setBuddy(delimiter_);
    options->addWidget(notationLabel);
    options->addWidget(notation_);
    options->addStretch();
    options->addWidget(delimLabel);
    options->addWidget(delimiter_);
    currentLayout->addLayout(options, 5, 0, 1, 3);

    header_ = Named(new QPlainTextEdit, "HdrList",
                    "This header will be the first line of the output file if box below is "
                    "checked.");
    // Room for four whole lines (a header of every field) inside the frame
    // and the text's margins, at any font size and scale.
    header_->setMinimumHeight(header_->fontMetrics().lineSpacing() * 4 +
                              2 * qRound(header_->document()->documentMargin()) +
                              2 * header_->frameWidth());
    // A tab delimiter reads as a narrow gap, not a jump to the next column.
    for (QPlainTextEdit* text : {fieldList_, header_}) {
      text->setTabStopDistance(text->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
      text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    editHeader_ = Button("btnEditHdr", "Edit", "Edit the header for specific needs.");
    generateHeader_ = Button("btnGenHdr", "Generate",
                             "Build a generic header based on current format specification.");
    includeHeader_ = Named(new QCheckBox(QStringLiteral("Include Header in Output File")),
                           "chkShowHead", "Check to send the header line to the output file.");

    auto* header = new QGroupBox(QStringLiteral("Header Line"));
    auto* headerLayout = new QGridLayout(header);
    headerLayout->addWidget(header_, 0, 0, 1, 3);
    headerLayout->addWidget(editHeader_, 1, 0);
    headerLayout->addWidget(generateHeader_, 1, 1);
    headerLayout->addWidget(includeHeader_, 2, 0, 1, 3);

    // A job's source: its first lines as the current layout reads them.
    QGroupBox* preview = nullptr;
    // The preview group exists only when the model asks for it. Otherwise preview_ stays null and
    // ShowPreview returns at once.
    if (model_.ShowsPreview()) {
      preview = new QGroupBox(QStringLiteral("Source File, First Lines"));
      preview_ = new QTableWidget(preview);
      preview_->setObjectName(QStringLiteral("tblPreview"));
      preview_->setToolTip(
          QStringLiteral("The first lines of the source file, cut into the "
                         "fields of the current format."));
      preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
      preview_->setFocusPolicy(Qt::NoFocus);
      // Each row is a text line plus 6 pixels of padding, and the table's minimum height is seven
      // such rows.
      const int line = preview_->fontMetrics().lineSpacing() + 6;
      preview_->verticalHeader()->setDefaultSectionSize(line);
      preview_->setMinimumHeight(line * 7);
      (new QVBoxLayout(preview))->addWidget(preview_);
    }

    cancelButton_ =
        Button("btnCancel", "Cancel and Return", "Cancel and return to previous screen.");
    // The ampersand makes Alt+A press this button. As the default button it also takes Enter from
    // any control whose Enter the event filter does not swallow.
    acceptButton_ = Button("btnDone", "&Accept and Continue",
                           "Accept current format specification and proceed.");
    acceptButton_->setDefault(true);
    auto* leave = new QHBoxLayout;
    leave->addStretch();
    leave->addWidget(cancelButton_);
    leave->addWidget(acceptButton_);

    // The save status sits in the Defined Formats grid below its buttons; Repaint hides it
    // whenever the model's status is empty.
    saveStatus_ = new QLabel;
    saveStatus_->setObjectName(QStringLiteral("lblSaveStatus"));
    saveStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveStatus_->setWordWrap(true);
    definedLayout->addWidget(saveStatus_, 3, 0, 1, 4);

    // The preview stands beside the layout it shows, so the window stays
    // low enough for a small screen.
    auto* edit = new QVBoxLayout;
    edit->addWidget(defined);
    // The field layout group takes any extra height; the format and header groups keep their
    // natural size.
    edit->addWidget(current, 1);
    edit->addWidget(header);
    auto* columns = new QHBoxLayout;
    columns->addLayout(edit, 1);
    if (preview != nullptr) columns->addWidget(preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(leave);

    // The filter is installed on the field list and its viewport, the header, the delimiter, the
    // notation list and the format-name editor. eventFilter compares watched against exactly these
    // objects.
    fieldList_->installEventFilter(this);
    fieldList_->viewport()->installEventFilter(this);
    header_->installEventFilter(this);
    delimiter_->installEventFilter(this);
    notation_->installEventFilter(this);
    formatNames_->lineEdit()->installEventFilter(this);
  }

  // Every model change ends in a full Repaint, so no control keeps a value the model does not
  // have.
  template <typename Call>
  void Act(Call call) {
    call();
    Repaint();
  }

  void Connect() {
    // activated fires only on a user's choice; Repaint's setCurrentIndex never triggers it.
    connect(formatNames_, &QComboBox::activated, this,
            [this](int entry) { Act([&] { model_.SelectFormat(entry); }); });
    // editingFinished fires on Enter or on focus loss, handing the editor's current text to the
    // model as the format's name.
    connect(formatNames_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
      Act([this] { model_.LeaveFormatName(FromQString(formatNames_->currentText())); });
    });
    connect(addField_, &QComboBox::activated, this,
            [this](int kind) { Act([&] { model_.AddField(kind); }); });
    connect(notation_, &QComboBox::activated, this,
            [this](int row) { Act([&] { model_.LeaveNotation(row); }); });
    // The delimiter reaches the model on Enter or focus loss, not on each keystroke.
    connect(delimiter_, &QLineEdit::editingFinished, this,
            [this] { Act([this] { model_.LeaveDelimiter(FromQString(delimiter_->text())); }); });
    connect(includeHeader_, &QCheckBox::toggled, this,
            [this](bool ticked) { Act([&] { model_.SetIncludeHeader(ticked); }); });
    // Each of these buttons maps to one argument-less model method through a member-function
    // pointer. Every click calls that method inside Act.
    const std::pair<QPushButton*, void (DelimitedUtilityModel::*)()> buttons[] = {
        {copyFormat_, &DelimitedUtilityModel::CopyFormat},
        {addFormat_, &DelimitedUtilityModel::AddFormat},
        {removeFormat_, &DelimitedUtilityModel::RemoveFormat},
        {saveFormats_, &DelimitedUtilityModel::SaveFormats},
        {previousField_, &DelimitedUtilityModel::PrevField},
        {nextField_, &DelimitedUtilityModel::NextField},
        {deleteField_, &DelimitedUtilityModel::DeleteField},
        {generateHeader_, &DelimitedUtilityModel::GenerateHeader},
        {editHeader_, &DelimitedUtilityModel::EditHeader},
    };
    for (const auto& [button, call] : buttons) {
      connect(button, &QPushButton::clicked, this,
              [this, call = call] { Act([&] { (model_.*call)(); }); });
    }
    // Slots run in the order they were connected, so this focus call comes after the loop's
    // EditHeader and Repaint. By then header_ has been enabled if the model allows editing; a
    // disabled header takes no focus.
    connect(editHeader_, &QPushButton::clicked, header_, [this] { header_->setFocus(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(acceptButton_, &QPushButton::clicked, this, &QDialog::accept);
  }

  // Each block holds QSignalBlockers on the controls it writes, so setting texts and indexes does
  // not fire handlers that would call back into the model.
  void Repaint() {
    setWindowTitle(ToQString(model_.Caption()));
    {
      const QSignalBlocker block(formatNames_);
      const QSignalBlocker blockEdit(formatNames_->lineEdit());
      QStringList entries;
      for (const std::string& entry : model_.Entries()) entries << ToQString(entry);
      QStringList shown;
      for (int i = 0; i < formatNames_->count(); ++i) shown << formatNames_->itemText(i);
      // The list is rebuilt only when its texts differ from the model's entries. For example, a
      // rename changes an entry and rebuilds the list, while a cursor move leaves it alone.
      if (shown != entries) {
        formatNames_->clear();
        formatNames_->addItems(entries);
      }
      formatNames_->setCurrentIndex(model_.CurrentEntry());
      // The edit text is set after the index, because setting the index copies the entry's text
      // into the editor. The model's name text, which can differ while a name is being typed, must
      // be written last.
      formatNames_->setEditText(ToQString(model_.NameText()));
    }
    {
      const QSignalBlocker block(fieldList_);
      const QString text = ToQString(model_.FieldListText());
      // The text is replaced only when it has changed, so an unchanged list is not reloaded on
      // every repaint.
      if (fieldList_->toPlainText() != text) fieldList_->setPlainText(text);
      QTextCursor cursor = fieldList_->textCursor();
      // The model's Cursor is a character offset into FieldListText.
      cursor.setPosition(model_.Cursor());
      fieldList_->setTextCursor(cursor);
      ShowInsertionPoint();
    }
    saveStatus_->setText(ToQString(model_.SaveStatus()));
    saveStatus_->setVisible(!model_.SaveStatus().empty());
    ShowPreview();
    {
      const QSignalBlocker block(delimiter_);
      delimiter_->setText(ToQString(model_.DelimiterText()));
    }
    {
      const QSignalBlocker block(notation_);
      notation_->setCurrentIndex(model_.NotationRow());
    }
    {
      const QSignalBlocker block(header_);
      const QString text = ToQString(model_.HeaderText());
      // The text is replaced only when it differs, so a header that already matches the model is
      // not reloaded on every repaint.
      if (header_->toPlainText() != text) header_->setPlainText(text);
      // The header is disabled unless the model allows editing, so its FocusOut branch in the
      // event filter can fire only while it is editable.
      header_->setEnabled(model_.HeaderEditable());
    }
    {
      const QSignalBlocker block(includeHeader_);
      includeHeader_->setChecked(model_.IncludeHeader());
    }
  }

  // The read-only field list shows no text cursor: the field a new one goes
  // in front of is marked instead, and named below the list.
  void ShowInsertionPoint() {
    // The mark runs from the model's cursor for the length of the field's text; for example,
    // cursor 12 and field "LAT" highlight characters 12 to 15. An empty field means the cursor is
    // at the end, so no mark is drawn.
    const std::string field = model_.FieldAtCursor();
    QTextEdit::ExtraSelection mark;
    // This copies the cursor that Repaint just placed at the model's position, so the anchor stays
    // there and KeepAnchor extends the mark over the field.
    mark.cursor = fieldList_->textCursor();
    mark.cursor.setPosition(model_.Cursor() + static_cast<int>(field.size()),
                            QTextCursor::KeepAnchor);
    mark.format.setBackground(palette().color(QPalette::Highlight));
    mark.format.setForeground(palette().color(QPalette::HighlightedText));
    fieldList_->setExtraSelections(field.empty() ? QList<QTextEdit::ExtraSelection>{}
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
    // clear drops the items and header labels before the row and column counts are set anew.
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
      // Fields beyond the number of headings are dropped, and a short line leaves its remaining
      // cells empty.
      for (std::size_t field = 0; field < lines[line].size() && field < headings.size(); ++field) {
        preview_->setItem(static_cast<int>(field), static_cast<int>(line),
                          new QTableWidgetItem(ToQString(lines[line][field])));
      }
    }
    preview_->resizeColumnsToContents();
    // Wide enough for every line the file shows, at any font size and scale.
    int width = preview_->verticalHeader()->sizeHint().width() + 2 * preview_->frameWidth() +
                preview_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < preview_->columnCount(); ++column) {
      width += preview_->columnWidth(column);
    }
    preview_->setMinimumWidth(std::max(width, preview_->fontMetrics().averageCharWidth() * 60));
  }

  DelimitedUtilityModel model_;
  QLabel* insertAt_ = nullptr;
  QLabel* saveStatus_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QComboBox* formatNames_ = nullptr;
  QPushButton* copyFormat_ = nullptr;
  QPushButton* addFormat_ = nullptr;
  QPushButton* removeFormat_ = nullptr;
  QPushButton* saveFormats_ = nullptr;
  QPlainTextEdit* fieldList_ = nullptr;
  QPushButton* previousField_ = nullptr;
  QPushButton* nextField_ = nullptr;
  QPushButton* deleteField_ = nullptr;
  QComboBox* addField_ = nullptr;
  QComboBox* notation_ = nullptr;
  QLineEdit* delimiter_ = nullptr;
  QPlainTextEdit* header_ = nullptr;
  QPushButton* editHeader_ = nullptr;
  QPushButton* generateHeader_ = nullptr;
  QCheckBox* includeHeader_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* acceptButton_ = nullptr;
};

}  // namespace

// Runs the window modally, then returns the model's Choice whether the window was accepted or
// cancelled.
DelimitedUtilityChoice RunDelimitedFormatUtility(QWidget* parent, Session& session, char mode) {
  DelimitedUtilityWindow window(parent, session, mode);
  window.exec();
  return window.Choice();
}

}  // namespace ostrel
