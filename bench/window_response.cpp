// How quickly the windows answer a person: the filter box over a 270-row
// coordinate-system list (one frame is 16 ms), and the output window with 999
// filled rows scrolled and resized, and the plot of a million points, each
// painted as the screen would show it.
// Run it on the offscreen platform (QT_QPA_PLATFORM=offscreen) or a display.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "engine/projection_list.h"
#include "gui/output_window.h"
#include "gui/plot_view.h"
#include "gui/projection_list.h"
#include "gui/window_style.h"
#include "reports/output_grid.h"

namespace {

using namespace ostrel;

// One keystroke in the filter box, painted: "bell" typed letter by letter,
// then the box cleared, over and over.
void FilterBox(benchmark::State& state) {
  ProjectionListWidget list("lstInProj", ProjectionListItems(ProjectionList::Source));
  std::unique_ptr<QLineEdit> box(MakeFilterBox(list, "txtInProjFilter"));
  list.resize(400, 300);
  list.show();
  QApplication::processEvents();
  const QString steps[] = {QStringLiteral("b"), QStringLiteral("be"), QStringLiteral("bel"),
                           QStringLiteral("bell"), QString()};
  std::size_t step = 0;
  for (auto _ : state) {
    box->setText(steps[step]);
    list.repaint();
    step = (step + 1) % std::size(steps);
  }
}
BENCHMARK(FilterBox)->Unit(benchmark::kMillisecond);

OutputGrid FullGrid() {
  OutputGrid grid;
  ReportContext context;
  context.SourceRow = 0;
  context.TargetRow = 2;
  context.SourceUnitsLabel = "(ft)";
  context.TargetUnitsLabel = "(ft)";
  grid.StartJob("Latitude and Longitude", "NAD83", "Velmora State Plane North Zone", "NAD83");
  SetupOutputGrid(grid, context);
  for (int row = 1; row < OutputGridRows; ++row) {
    const std::string n = std::to_string(row);
    const std::string cells[] = {"Point " + n,  "47 25 30.12346", "-93 22 15.54321", "665598.837",
                                 "2557591.813", "-0 03 26.51",    "0.999912345"};
    for (int column = 0; column < OutputGridColumns; ++column)
      grid.SetText(row, column, cells[column]);
  }
  return grid;
}

// Scrolls from the first row to the last a page at a time.
void OutputWindowScroll(benchmark::State& state) {
  const OutputGrid grid = FullGrid();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  QApplication::processEvents();
  auto* table = window->findChild<QTableView*>(QStringLiteral("msfgOutput"));
  QScrollBar* bar = table->verticalScrollBar();
  for (auto _ : state) {
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
    table->viewport()->repaint();
  }
}
BENCHMARK(OutputWindowScroll)->Unit(benchmark::kMillisecond);

// Enlarges and shrinks the window by steps, as a drag of its corner does.
void OutputWindowResize(benchmark::State& state) {
  const OutputGrid grid = FullGrid();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid));
  window->show();
  QApplication::processEvents();
  const QSize normal = window->size();
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 20;
    window->resize(normal + QSize(step * 20, step * 15));
    QApplication::processEvents();
    window->repaint();
  }
}
BENCHMARK(OutputWindowResize)->Unit(benchmark::kMillisecond);

// A job of a million points spread over a state plane zone, one in a
// thousand far outside it.
const PlotPoints& MillionPoints() {
  static const PlotPoints points = [] {
    PlotPoints p;
    p.StartJob(false, "ft");
    std::uint64_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      return double(seed >> 11) / double(1ULL << 53);
    };
    for (int i = 0; i < 1'000'000; ++i) {
      p.Add(1'500'000 + next() * 900'000, 100'000 + next() * 600'000, "POINT " + std::to_string(i),
            i % 1000 == 0);
    }
    return p;
  }();
  return points;
}

// One repaint of the output window's plot of a million points: the whole job
// in view (cells), then zoomed in until a few hundred points show with names.
void PlotRepaint(benchmark::State& state) {
  PlotView view(MillionPoints());
  view.resize(900, 600);
  view.show();
  QApplication::processEvents();
  for (int i = 0; i < state.range(0); ++i) view.Model().ZoomIn();
  state.counters["in_view"] = double(view.Model().Frame().InView);
  for (auto _ : state) view.repaint();
}
BENCHMARK(PlotRepaint)->Arg(0)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetProgramStyle(application);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
