#include "GameplayAppSupport.h"

#include "engine/game/Announce.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "platform/ui/Label.h"
#include "views/gameplay/Seat.h"
#include "views/gameplay/TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace GameplayApp;
using Belot::Engine::Game::Announce;
using Belot::Engine::Game::AnnounceType;
using Views::Gameplay::Seat;
using Views::Gameplay::TableView;

namespace
{
constexpr Platform::Rect Canvas{0.0f, 0.0f, 1920.0f, 1080.0f};

// The seat's bubble says text readably: its words fit their line (a shrinking label may come down
// to half its size), and the whole bubble is on the canvas.
void ExpectBubbleReadable(const AppTest::AppHarness& harness, const Seat& seat, const std::string& text)
{
    SCOPED_TRACE("seat " + std::to_string(seat.PlayerID()) + " \"" + text + "\"");
    ASSERT_EQ(seat.BubbleText(), text);
    EXPECT_FLOAT_EQ(seat.BubbleAlpha(), 1.0f);
    auto& label = dynamic_cast<Platform::UI::Label&>(At(seat, "_speechBubble/_bubbleContent/_suitChatText"));
    const Platform::Vec2 wanted = label.PreferredSize(*harness.App().Stage().GetFonts());
    EXPECT_LE(wanted.X * 0.5f, label.Size().X);
    EXPECT_LE(wanted.Y * 0.5f, label.Size().Y);
    const Platform::Rect bubble = At(seat, "_speechBubble").WorldBounds();
    EXPECT_GE(bubble.X, Canvas.X);
    EXPECT_GE(bubble.Y, Canvas.Y);
    EXPECT_LE(bubble.Right(), Canvas.Right());
    EXPECT_LE(bubble.Bottom(), Canvas.Bottom());
    // Its body (above the strip its tail points from) leaves the seat's contract chip and dealer
    // marker in sight.
    Platform::Rect body = bubble;
    body.H -= Seat::BubbleTailHeight * bubble.W / At(seat, "_speechBubble").Size().X;
    for (const char* marker : {"_suitHolder", "_dealerMarker"})
    {
        const Platform::Rect covered = body.Intersection(At(seat, marker).WorldBounds());
        EXPECT_TRUE(covered.IsEmpty()) << marker << " covered by " << covered.W << " x " << covered.H;
    }
}
} // namespace

// Every seat's bubble, with each bid and with the longest declarations, and each computer player's
// name, readable in every language; a screenshot of the four bubbles at once per language.
TEST(SeatsLook, EveryBubbleAndNameIsReadableInEveryLanguage)
{
    // Given a game dealt at the 201 table and waiting for the user's bid
    AppTest::AppHarness harness;
    StartGameAtTable(harness, 0);
    App::SceneContextInstaller& scene = harness.Scene();
    auto* table = dynamic_cast<TableView*>(GameplayScreenOf(scene)->FindDescendant("TableView"));
    ASSERT_NE(table, nullptr);
    Platform::Fonts& fonts = *harness.App().Stage().GetFonts();

    for (Localization::LocalizationLanguage language : Localization::AllLocalizationLanguages)
    {
        const std::string name(Localization::LocalizationLanguageName(language));
        SCOPED_TRACE(name);
        scene.Localization().SetLocalizationLanguage(language);
        harness.Step(0.2);
        const auto say = [&](AnnounceType type)
        {
            return scene.Localization().GetLocalizedTextByKey(Announce::Name(type));
        };
        // Two declarations of one seat stand on two lines.
        const std::string declarations =
            say(AnnounceType::SequenceOf5) + "\n " + say(AnnounceType::FourOfAKind);

        for (int bid : {0, 1, 2, 4, 8})
        {
            for (int id = 0; id < TableView::SeatCount; ++id)
            {
                table->SeatAt(id).ShowChat(bid);
            }
            harness.Step(0.6);
            for (int id = 0; id < TableView::SeatCount; ++id)
            {
                const Seat& seat = table->SeatAt(id);
                ExpectBubbleReadable(harness, seat, seat.BubbleText());
                EXPECT_FALSE(seat.BubbleText().empty());
            }
        }
        harness.Screenshot("seats-bid-" + name + ".png");

        for (const std::string& text : {declarations, std::string("Rebelote")})
        {
            for (int id = 0; id < TableView::SeatCount; ++id)
            {
                table->SeatAt(id).ShowToolTip(text);
            }
            harness.Step(0.6);
            for (int id = 0; id < TableView::SeatCount; ++id)
            {
                ExpectBubbleReadable(harness, table->SeatAt(id), text);
            }
        }
        for (int id = 0; id < TableView::SeatCount; ++id)
        {
            table->SeatAt(id).ShowToolTip(declarations);
        }
        harness.Step(0.6);
        harness.Screenshot("seats-declarations-" + name + ".png");
    }

    // The computer players' names fit their name plates.
    auto& nickname = dynamic_cast<Platform::UI::Label&>(At(table->SeatAt(1), "_nicknamePill/_nicknameText"));
    const std::string shown = nickname.Text();
    for (const char* bot : Seat::BotNames())
    {
        nickname.SetText(bot);
        EXPECT_LE(nickname.PreferredSize(fonts).X * 0.5f, nickname.Size().X) << bot;
    }
    nickname.SetText(shown);
}
