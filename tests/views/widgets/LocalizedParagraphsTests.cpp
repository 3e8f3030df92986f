/*
 * Checks how a paragraph widget splits a translated text into lines, shrinks them to fit their box
 * and refills them when the language changes. Each test builds its own scene, adds the same rules
 * text through the shared helper in a box of its own size, and steps the scene once before reading
 * the layout. The expected text comes from the scene's own localization, so the tests hold no
 * wording themselves.
 */
#include "views/framework/ViewTestScene.h"

#include "localization/LocalizationKeys.h"
#include "localization/LocalizationLanguage.h"
#include "platform/ui/Label.h"
#include "views/widgets/LocalizedParagraphs.h"

#include <gtest/gtest.h>

using Views::Widgets::LocalizedParagraphs;

namespace
{
// A page text of the rules, as the rules popup lays it out.
LocalizedParagraphs* AddRulesText(ViewTest::ViewTestScene& scene, Platform::Vec2 size)
{
    Platform::TextStyle style;
    style.Size = 32.0f;
    auto* text =
        scene.stage.Root().Add<LocalizedParagraphs>("_text", *scene.localization, scene.loop.GetTimers(),
                                                    Localization::Keys::RulesPages[0].Text, style, 16.0f);
    text->SetRect({100.0f, 100.0f, size.X, size.Y});
    return text;
}
} // namespace

TEST(LocalizedParagraphs, EachLineOfTheTextIsAParagraphBelowThePreviousOne)
{
    // Given a rules page in a wide box
    ViewTest::ViewTestScene scene;
    auto* text = AddRulesText(scene, {1000.0f, 800.0f});

    // When it has joined the stage and its frame has passed
    scene.Step(0.05);

    // Then each line of the table's text is a paragraph, stacked with a gap, at full size
    const std::string source =
        scene.localization->GetLocalizedTextByKey(Localization::Keys::RulesPages[0].Text);
    const auto paragraphs = text->Paragraphs();
    // A text with two line breaks must give three paragraphs.
    ASSERT_EQ(paragraphs.size(),
              static_cast<std::size_t>(std::count(source.begin(), source.end(), '\n') + 1));
    EXPECT_EQ(paragraphs.front(), source.substr(0, source.find('\n')));
    EXPECT_FALSE(text->IsShrunk());
    const auto* first = text->Find<Platform::UI::Label>("_paragraphs[0]");
    const auto* second = text->Find<Platform::UI::Label>("_paragraphs[1]");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A label's position is that of its pivot, so its top is Y - height * pivot and its bottom Y +
    // height * (1 - pivot). With the first label at Y 20, height 40 and pivot 0.5, its bottom is
    // 40 and the second must start at 55 or lower. The 15 leaves one unit of slack under the 16
    // given to the widget.
    EXPECT_GE(second->AnchoredPosition().Y - second->Size().Y * second->Pivot().Y,
              first->AnchoredPosition().Y + first->Size().Y * (1.0f - first->Pivot().Y) + 15.0f);
    EXPECT_LE(text->ContentHeight(), 800.0f);
}

TEST(LocalizedParagraphs, ATextTooLongForItsBoxComesDownInSizeUntilItFits)
{
    ViewTest::ViewTestScene scene;
    auto* text = AddRulesText(scene, {560.0f, 420.0f});

    scene.Step(0.05);

    EXPECT_TRUE(text->IsShrunk());
    EXPECT_LT(text->TextSize(), 32.0f);
    // The lower bound is the smallest allowed scale of the starting size, less one unit of slack.
    EXPECT_GE(text->TextSize(), 32.0f * LocalizedParagraphs::SmallestScale - 1.0f);
    EXPECT_LE(text->ContentHeight(), 420.0f);
}

TEST(LocalizedParagraphs, TheParagraphsFollowTheLanguage)
{
    ViewTest::ViewTestScene scene;
    auto* text = AddRulesText(scene, {1000.0f, 800.0f});
    scene.Step(0.05);

    // No step follows the switch, so the paragraphs must already be renewed when this call
    // returns.
    scene.localization->SetLocalizationLanguage(Localization::LocalizationLanguage::Deutsch);

    const std::string german =
        scene.localization->GetLocalizedTextByKey(Localization::Keys::RulesPages[0].Text);
    ASSERT_FALSE(text->Paragraphs().empty());
    EXPECT_EQ(text->Paragraphs().front(), german.substr(0, german.find('\n')));
}
