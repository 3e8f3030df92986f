#include "platform/ui/Node.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::UI;

namespace
{
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
}

void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
    EXPECT_NEAR(actual.W, expected.W, 1e-3f);
    EXPECT_NEAR(actual.H, expected.H, 1e-3f);
}
} // namespace

TEST(NodeLayout, PointAnchorPlacesThePivotRelativeToTheAnchor)
{
    // Given a panel anchored at the top-right corner with its pivot on its own top-right corner
    Stage stage;
    Node* panel = stage.Root().Add<Node>("Panel");
    panel->SetPivot({1.0f, 0.0f});
    panel->Place({1.0f, 0.0f}, {-40.0f, 40.0f}, {300.0f, 200.0f});

    // Then it sits 40 units in from the top and right edges
    ExpectNear(panel->WorldBounds(), {1920.0f - 40.0f - 300.0f, 40.0f, 300.0f, 200.0f});
    ExpectNear(panel->WorldPosition(), {1880.0f, 40.0f});
}

TEST(NodeLayout, StretchedAnchorsFollowTheParentsSize)
{
    // Given a child stretched over its parent with margins
    Stage stage;
    Node* parent = UiTest::AddAt<Node>(stage.Root(), "Parent", {100.0f, 100.0f, 400.0f, 300.0f});
    Node* child = parent->Add<Node>("Child");
    child->Stretch({10.0f, 20.0f, 30.0f, 40.0f});

    // Then its size and place come from the parent
    ExpectNear(child->Size(), {360.0f, 240.0f});
    ExpectNear(child->WorldBounds(), {110.0f, 120.0f, 360.0f, 240.0f});

    // When the parent grows, the child grows with it
    parent->SetSize({600.0f, 300.0f});
    ExpectNear(child->Size(), {560.0f, 240.0f});
}

TEST(NodeLayout, RotationAndScaleTurnAboutThePivot)
{
    // Given a 200 x 100 card centred at (960, 540), turned a quarter clockwise and scaled by 2
    Stage stage;
    Node* card = stage.Root().Add<Node>("Card");
    card->Place({0.0f, 0.0f}, {960.0f, 540.0f}, {200.0f, 100.0f});
    card->SetRotation(90.0f);
    card->SetScale(2.0f);

    // Then its pivot stays put and its box is 200 wide and 400 tall
    ExpectNear(card->WorldPosition(), {960.0f, 540.0f});
    ExpectNear(card->WorldBounds(), {860.0f, 340.0f, 200.0f, 400.0f});
    // And its top-left corner went to the top-right (clockwise on screen)
    ExpectNear(card->LocalToWorld({0.0f, 0.0f}), {1060.0f, 340.0f});
}

TEST(NodeLayout, ReparentingKeepingTheWorldPlaceKeepsPositionAngleAndScale)
{
    // Given a card inside a rotated, scaled hand and a table deck elsewhere
    Stage stage;
    Node* hand = stage.Root().Add<Node>("Hand");
    hand->Place({0.0f, 0.0f}, {960.0f, 900.0f}, {800.0f, 300.0f});
    hand->SetRotation(15.0f);
    hand->SetScale(1.5f);
    Node* card = hand->Add<Node>("Card");
    card->Place({0.5f, 0.5f}, {120.0f, -30.0f}, {180.0f, 260.0f});
    card->SetRotation(-5.0f);
    Node* deck = UiTest::AddAt<Node>(stage.Root(), "Deck", {700.0f, 400.0f, 180.0f, 260.0f});
    const Vec2 before = card->WorldPosition();
    const Rect boundsBefore = card->WorldBounds();

    // When the card moves under the deck keeping its place on screen
    card->SetParent(*deck, Reparent::KeepWorld);

    // Then it is a child of the deck and has not moved, turned or resized on screen
    EXPECT_EQ(card->Parent(), deck);
    ExpectNear(card->WorldPosition(), before);
    ExpectNear(card->WorldBounds(), boundsBefore);
    EXPECT_NEAR(card->Rotation(), 10.0f, 1e-3f);
    ExpectNear(card->Scale(), {1.5f, 1.5f});
}

TEST(NodeLayout, SiblingOrderMovesToFrontAndToAnIndex)
{
    Stage stage;
    Node* a = stage.Root().Add<Node>("a");
    Node* b = stage.Root().Add<Node>("b");
    Node* c = stage.Root().Add<Node>("c");

    a->MoveToFront();
    EXPECT_EQ(stage.Root().Child(2), a);
    EXPECT_EQ(b->SiblingIndex(), 0u);

    a->SetSiblingIndex(1);
    EXPECT_EQ(stage.Root().Child(0), b);
    EXPECT_EQ(stage.Root().Child(1), a);
    EXPECT_EQ(stage.Root().Child(2), c);
}

TEST(NodeLayout, FindFollowsChildNamesAndRejectsMovingUnderItsOwnChild)
{
    Stage stage;
    Node* popup = stage.Root().Add<Node>("RulesPopup");
    Node* panel = popup->Add<Node>("Panel");
    Node* button = panel->Add<Node>("_closeButton");

    EXPECT_EQ(stage.Root().Find("RulesPopup/Panel/_closeButton"), button);
    EXPECT_EQ(stage.Root().Find("RulesPopup/Missing"), nullptr);
    EXPECT_EQ(stage.Root().FindDescendant("_closeButton"), button);
    EXPECT_THROW(popup->SetParent(*button), std::invalid_argument);
}
