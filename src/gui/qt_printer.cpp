#include "gui/qt_printer.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QIcon>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <list>

#include "formats/staged_file.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"
#include "reports/printed_report.h"

namespace ostrel {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double PdfMarginPoints = 36;  // half an inch all round
constexpr int LogoPixels = 256;

// Texts are UTF-8, names as the program's one rule reads them.
QString PrintedText(std::string_view text) { return ToQString(text); }

// Draws the report on the pages of a Qt paint device. Lengths are device
// pixels; the page's frame (its widest items in the fonts the device really
// uses, and its height) is scaled down evenly when the printable area is
// smaller, never enlarged, so columns and lines keep their proportions.
class PagePrinter : public Printer {
 public:
  PagePrinter(QPagedPaintDevice& device, int resolution)
      : device_(device), resolution_(resolution) {}

  bool Begin() {
    if (!painter_.begin(&device_)) return false;
    // Pictures are kept exact: a photo encoding would smear the logo's edges
    // and the separators' dashes.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    frameHeight_ = PrintedPageHeightInches * resolution_;
    Fit(0);
    SetFont(PrinterFont{});
    return true;
  }

  void FitWidth(const std::vector<PrinterItem>& widest) override {
    double width = 0;
    for (const PrinterItem& item : widest) {
      const LoadedFont& font = Loaded(item.Font);
      width = std::max(width, std::max(0, item.Column - 1) * font.Metrics.averageCharWidth() +
                                  font.Advance(PrintedText(item.Text)));
    }
    Fit(width);
  }

  void SetFont(const PrinterFont& font) override {
    current_ = &Loaded(font);
    painter_.setFont(current_->Font);
  }

  void PrintAt(int column, std::string_view text) override {
    MoveToColumn(column);
    Print(text);
  }

  void Print(std::string_view text) override {
    KeepLineOnPage();
    const QString printed = PrintedText(text);
    painter_.drawText(QPointF(x_, y_ + current_->Metrics.ascent()), printed);
    x_ += current_->Advance(printed);
  }

  // The row is drawn once per font and length into a picture at the device's
  // resolution, and each separator then places that picture: a page device
  // writes every glyph of a text on its own, and a long report's rows of
  // hyphens would be most of the document.
  void PrintHyphens(int column, int count) override {
    MoveToColumn(column);
    KeepLineOnPage();
    LoadedFont& font = *current_;
    if (font.HyphenCount != count) {
      font.Hyphens = DrawHyphens(font, count);
      font.HyphenCount = count;
    }
    painter_.drawImage(QPointF(x_, y_), font.Hyphens);
    x_ += count * font.Advances[u'-'];
  }

  void EndLine() override {
    x_ = 0;
    y_ += current_->Metrics.lineSpacing();
  }

  void DrawLogo(const TwipsBox& box) override {
    const double perTwip = resolution_ / TwipsPerInch;
    const QRectF target(box.Left * perTwip, box.Top * perTwip, box.Width * perTwip,
                        box.Height * perTwip);
    if (logo_.isNull()) logo_ = ProgramIcon().pixmap(LogoPixels);
    painter_.drawPixmap(target, logo_, QRectF(logo_.rect()));
  }

  void NewPage() override {
    device_.newPage();
    ++page_;
    StartPage();
  }

  int PageNumber() const override { return page_; }

  bool EndDocument() override { return painter_.end(); }

  std::string Failure() const override { return failure_; }

 protected:
  bool Painting() const { return painter_.isActive(); }
  void SetFailure(std::string failure) { failure_ = std::move(failure); }

 private:
  // Scales the page so that a frame of `width` pixels and the page height
  // fits the printable area.
  void Fit(double width) {
    const QRectF area = device_.pageLayout().paintRectPixels(resolution_);
    scale_ = std::min(1.0, area.height() / frameHeight_);
    if (width > 0) scale_ = std::min(scale_, area.width() / width);
    StartPage();
  }

  void MoveToColumn(int column) {
    const double x = std::max(0, column - 1) * current_->Metrics.averageCharWidth();
    if (x_ > x) EndLine();
    x_ = x;
  }

  // Starts a new page when the current line would not fit on this one.
  void KeepLineOnPage() {
    if (y_ > 0 && y_ + current_->Metrics.height() > frameHeight_) NewPage();
  }

  void StartPage() {
    painter_.resetTransform();
    painter_.scale(scale_, scale_);
    x_ = 0;
    y_ = 0;
  }

  QPagedPaintDevice& device_;
  int resolution_;
  QPainter painter_;
  // The fonts of the document so far (the report uses four), each with its
  // metrics and the advances of the first 256 characters, so that moving
  // along a line does not lay out every text twice.
  struct LoadedFont {
    PrinterFont Asked;
    QFont Font;
    QFontMetricsF Metrics;
    std::array<double, 256> Advances{};
    // The last row of hyphens, drawn.
    int HyphenCount = 0;
    QImage Hyphens;

    double Advance(const QString& text) const {
      double width = 0;
      for (const QChar c : text) {
        width +=
            c.unicode() < Advances.size() ? Advances[c.unicode()] : Metrics.horizontalAdvance(c);
      }
      return width;
    }
  };

  // Lays the row out in the font as a text would be and draws its glyphs into
  // a picture of the line: black ink on a transparent ground, so that placing
  // it paints only the ink. The picture keeps the line's empty rows above and
  // below the ink: a viewer that shows the page small averages them in and
  // draws the row as faint as the text's hyphens, where a picture of the ink
  // alone would come out bold.
  QImage DrawHyphens(const LoadedFont& font, int count) const {
    QTextLayout layout(QString(count, u'-'), font.Font, &device_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QImage line(static_cast<int>(std::ceil(count * font.Advances[u'-'])) + 1,
                static_cast<int>(std::ceil(font.Metrics.lineSpacing())) + 1,
                QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    QPainter painter(&line);
    for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun(QPointF(0, 0), run);
    return line;
  }

  LoadedFont LoadFont(const PrinterFont& asked) {
    QFont font(QString::fromStdString(asked.Name));
    font.setPointSizeF(asked.Size);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(asked.Weight, 1, 1000)));
    font.setItalic(asked.Italic);
    font.setUnderline(asked.Underline);
    font.setStrikeOut(asked.StrikeThrough);
    // Without kerning a text is exactly as wide as its characters' advances.
    font.setKerning(false);
    LoadedFont loaded{asked, font, QFontMetricsF(font, &device_), {}, 0, {}};
    for (std::size_t c = 0; c < loaded.Advances.size(); ++c) {
      loaded.Advances[c] = loaded.Metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    }
    return loaded;
  }

  LoadedFont& Loaded(const PrinterFont& font) {
    auto found = std::find_if(fonts_.begin(), fonts_.end(),
                              [&font](const LoadedFont& f) { return f.Asked == font; });
    if (found == fonts_.end()) found = fonts_.insert(fonts_.end(), LoadFont(font));
    return *found;
  }

  std::list<LoadedFont> fonts_;
  LoadedFont* current_ = nullptr;
  QPixmap logo_;  // one picture, so that a PDF holds it once for all pages
  double scale_ = 1;
  double frameHeight_ = 0;
  double x_ = 0;  // where the next item would start
  double y_ = 0;  // top of the current line
  int page_ = 1;
  std::string failure_;
};

class QtDevicePrinter : public PagePrinter {
 public:
  explicit QtDevicePrinter(QPrinter& printer)
      : PagePrinter(printer, printer.resolution()), printer_(printer) {}
  ~QtDevicePrinter() override {
    if (Painting()) printer_.abort();
  }

  bool EndDocument() override {
    if (PagePrinter::EndDocument() && printer_.printerState() != QPrinter::Error) return true;
    SetFailure("The printer reported an error.");
    return false;
  }

 private:
  QPrinter& printer_;
};

// The PDF file and its writer, made before the printer that draws on them.
// The file is staged like every file a job writes: an unfinished document
// never replaces the file of that name, and a device or pipe is written
// directly.
struct PdfDocument {
  explicit PdfDocument(const std::string& path)
      : stream(staged.Begin(path)), openError(stream == nullptr ? errno : 0) {
    if (stream != nullptr) file.open(stream, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                    QMarginsF(PdfMarginPoints, PdfMarginPoints, PdfMarginPoints, PdfMarginPoints),
                    QPageLayout::Point));
    writer.setCreator(QStringLiteral("Ostrel"));
    writer.setTitle(QStringLiteral("Ostrel Coordinate Conversion Report"));
  }
  ~PdfDocument() { Close(); }

  // Flushes and closes the file: why any byte of it was lost, or empty.
  std::string Close() {
    if (stream == nullptr) return {};
    std::string lost;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
      lost = file.errorString().toStdString();
    }
    file.close();
    if (std::fclose(stream) != 0 && lost.empty()) lost = std::strerror(errno);
    stream = nullptr;
    return lost;
  }

  StagedFile staged;
  std::FILE* stream;
  int openError;  // why the file could not be made
  QFile file;
  QPdfWriter writer{&file};
};

class PdfFilePrinter : private PdfDocument, public PagePrinter {
 public:
  explicit PdfFilePrinter(const std::string& path)
      : PdfDocument(path), PagePrinter(writer, writer.resolution()), path_(path) {
    if (stream == nullptr) Fail(staged.Refusal(), std::strerror(openError));
  }

  // False when the file cannot be made; Failure() then tells why.
  bool Open() {
    if (stream != nullptr && file.isOpen() && Begin()) return true;
    if (Failure().empty()) Fail({}, std::strerror(errno));
    return false;
  }

  bool EndDocument() override {
    const bool drawn = PagePrinter::EndDocument();
    const std::string lost = Close();
    if (drawn && lost.empty()) return true;
    Fail({}, lost.empty() ? "the document could not be drawn" : lost);
    staged.Discard();
    return false;
  }

  bool Place() override {
    if (staged.Commit()) return true;
    Fail(staged.Refusal(), std::strerror(errno));
    return false;
  }

 private:
  // The staged file's own words, else the system's reason.
  void Fail(const std::string& refusal, const std::string& reason) {
    SetFailure(!refusal.empty() ? refusal
                                : "Ostrel could not write " + path_ + " (" + reason + ").");
  }

  std::string path_;
};

}  // namespace

std::unique_ptr<Printer> OpenQtPrinter(QPrinter& printer) {
  auto opened = std::make_unique<QtDevicePrinter>(printer);
  if (!opened->Begin()) return nullptr;
  return opened;
}

std::unique_ptr<Printer> OpenPdfFilePrinter(const std::string& path) {
  auto opened = std::make_unique<PdfFilePrinter>(path);
  opened->Open();
  return opened;
}

}  // namespace ostrel
