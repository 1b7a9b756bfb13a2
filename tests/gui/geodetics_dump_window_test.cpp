/*
 * Checks the batch-information window built by MakeGeodeticsDumpWindow over a GeodeticsDumpModel.
 * The boxes start filled from the stored info, Continue writes an answer into the model, and Back
 * or closing leaves the model with none. The window reports only through model.Answer(), so each
 * test reads the model after the click.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/geodetics_dump_model.h"
#include "gui/geodetics_dump_window.h"

namespace ostrel {
namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

GeodeticsBatchInfo Stored() {
  GeodeticsBatchInfo info;
  info.ProjectYear = "2003";
  // Shown in the window as Geoid index 1.
  info.GeoidModel = GeoidChoice::OlderGeoid;
  info.EnteredDate = "12/16/2026";
  return info;
}

TEST(GeodeticsDumpWindow, ContinueHandsBackTheBoxesByTheDialogRules) {
  GeodeticsDumpModel model(Stored());
  std::unique_ptr<QWidget> window(MakeGeodeticsDumpWindow(nullptr, model));
  EXPECT_EQ(window->windowTitle(), Q("Additional Information For Batch Process"));
  EXPECT_EQ(window->findChild<QLineEdit*>(Q("Year"))->text(), Q("2003"));
  EXPECT_EQ(window->findChild<QLineEdit*>(Q("mDate"))->text(), Q("12/16/2026"));
  auto* geoid = window->findChild<QComboBox*>(Q("Geoid"));
  EXPECT_EQ(geoid->currentIndex(), 1);
  EXPECT_EQ(geoid->count(), 3);

  // Typed in lower case; the answer holds upper case, so Continue upper-cases these two boxes.
  QTest::keyClicks(window->findChild<QLineEdit*>(Q("ProjID")), Q("vl-2003a"));
  QTest::keyClicks(window->findChild<QLineEdit*>(Q("User")), Q("jmk"));
  // Index 2 comes back as NoGeoid.
  geoid->setCurrentIndex(2);
  auto* county = window->findChild<QComboBox*>(Q("DefCo"));
  const int shore = county->findText(Q("County/North Shore Zone"), Qt::MatchContains);
  // Greater than zero rules out both a missing entry, which gives -1, and row 0.
  ASSERT_GT(shore, 0);
  county->setCurrentIndex(shore);
  window->findChild<QAbstractButton*>(Q("cmdContinue"))->click();

  ASSERT_TRUE(model.Answer());
  const GeodeticsBatchInfo& answer = *model.Answer();
  EXPECT_EQ(answer.ProjectId, "VL-2003A");
  EXPECT_EQ(answer.EnteredBy, "JMK");
  EXPECT_EQ(answer.ProjectYear, "2003");
  EXPECT_EQ(answer.GeoidModel, GeoidChoice::NoGeoid);
  EXPECT_TRUE(answer.DefaultNorthShore);
  // DefaultCounty is the chosen row's text without the suffix, and the suffix sets
  // DefaultNorthShore.
  EXPECT_EQ(answer.DefaultCounty + " County/North Shore Zone",
            county->itemText(shore).toStdString());
}

TEST(GeodeticsDumpWindow, BackAndTheCloseBoxGiveUp) {
  for (const bool closeBox : {false, true}) {
    GeodeticsDumpModel model(Stored());
    std::unique_ptr<QWidget> window(MakeGeodeticsDumpWindow(nullptr, model));
    window->show();
    // Text typed before giving up must still leave no answer.
    QTest::keyClicks(window->findChild<QLineEdit*>(Q("ProjID")), Q("stale"));
    if (closeBox) {
      window->close();
    } else {
      window->findChild<QAbstractButton*>(Q("cmdCancel"))->click();
    }
    EXPECT_FALSE(model.Answer()) << closeBox;
    EXPECT_FALSE(window->isVisible());
  }
}

}  // namespace
}  // namespace ostrel
