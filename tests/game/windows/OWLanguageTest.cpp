/*
 * Checks the language dialog against a fixed list of six languages. A test sets the current
 * language before opening, because the window takes its selection from it, then moves the list's
 * index and taps Yes or No. Yes with a changed selection applies the language, rebuilds and closes
 * all windows; Yes with the same one, or No, only returns to the options.
 */
#include "game/windows/OWLanguage.h"

#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "game/util/SConfig.h"

namespace {

using namespace windows_test;

rt::Value LanguageTable() {
  // The row carries no texts: the window fills the list box itself, one entry per configured
  // language.
  return Table({Bind(LayoutRow::Write(GL::ListBoxTextRow{.itemW = 320,
                                                         .itemH = 75,
                                                         .frameColour = "yellow",
                                                         .textColour = "yellow",
                                                         .visibleItems = 4,
                                                         .texts = nullptr,
                                                         .x = 200,
                                                         .y = 40}),
                     "iListBox"),
                Picture("iYes", "YesBtn", 160, 166, 220, 400), Picture("iNo", "NoBtn", 160, 166, 420, 400)});
}

class Language : public WindowsFixture {
 protected:
  Language() {
    // The order matters, as the tests address languages by position: de is 1, fr 2, es 4 and uk 5.
    SConfig::list_language = {{"en", "text_en", "English", "UI_EN"},
                              {"de", "text_de", "Deutsch", "UI_DE"},
                              {"fr", "text_fr", "Français", "UI_FR"},
                              {"ru", "text_ru", "Русский", "UI_RU"},
                              {"es", "text_es", "Español", "LibraryDefault"},
                              {"uk", "text_uk", "Українська", "LibraryDefault"}};
  }
};

TEST_F(Language, ListsEveryLanguageAndSelectsTheCurrentOneOrElseTheFirst) {
  // "pt" is not in the list, so the selection falls back to index 0.
  for (const auto& [code, index] : std::vector<std::pair<std::string, int>>{{"de", 1}, {"uk", 5}, {"pt", 0}}) {
    SCOPED_TRACE(code);
    SConfig::language(code);
    auto w = Open<OWLanguage>(LanguageTable());
    EXPECT_EQ(w->iListBox->prLBParams().array()->size(), 6u);
    EXPECT_EQ(w->iListBox->prCurrentInd(), index);
    w->prVisible(false);
  }
}

TEST_F(Language, TheSameLanguageReturnsToTheOptionsWithoutRebuildingOrEvent) {
  SConfig::language("de");
  auto w = Open<OWLanguage>(LanguageTable());
  Tap(w->iYes);
  EXPECT_FALSE(w->prVisible());
  EXPECT_EQ(root->Drain(), std::vector<int>{1});
  EXPECT_TRUE(host->calls.empty());
  EXPECT_TRUE(events->Lines().empty());
}

TEST_F(Language, AnotherLanguageAppliesItAndClosesAllWindowsForTheMenu) {
  SConfig::language("de");
  auto w = Open<OWLanguage>(LanguageTable());
  // Moving the index changes nothing yet; the language becomes es only with the Yes below.
  w->iListBox->prCurrentInd(4);
  Tap(w->iYes);
  EXPECT_EQ(SConfig::language(), "es");
  EXPECT_EQ(root->Drain(), std::vector<int>{5});
  // The comparison fixes the order as well: the rebuild comes before the windows are closed.
  EXPECT_EQ(host->calls, (std::vector<std::string>{"reInit", "closeAll"}));
}

TEST_F(Language, NoLeavesTheLanguageAsItWas) {
  SConfig::language("de");
  auto w = Open<OWLanguage>(LanguageTable());
  // The selection moves to fr so that No has a pending choice to discard.
  w->iListBox->prCurrentInd(2);
  Tap(w->iNo);
  EXPECT_EQ(SConfig::language(), "de");
  EXPECT_EQ(root->Drain(), std::vector<int>{1});
  EXPECT_TRUE(host->calls.empty());
}

}  // namespace
