/*
 * Covers a registry that maps a path to a builder function and runs that builder for every
 * instantiation. The first test counts builder runs and compares the returned pointers with the
 * children of the stage root. The second catches the error for an unregistered path and inspects
 * what it carries.
 */
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TemplateRegistry.h"

#include <gtest/gtest.h>

using namespace Platform::UI;

TEST(TemplateRegistry, BuildsAFreshSubtreeForEveryInstance)
{
    TemplateRegistry templates;
    int built = 0;
    templates.Register("Popups/RulesPopup",
                       [&]
                       {
                           ++built;
                           auto popup = std::make_unique<OpacityGroup>("RulesPopup");
                           popup->Add<Button>("_closeButton");
                           return popup;
                       });
    Stage stage;

    OpacityGroup* first = templates.InstantiateInto<OpacityGroup>("Popups/RulesPopup", stage.Root());
    OpacityGroup* second = templates.InstantiateInto<OpacityGroup>("Popups/RulesPopup", stage.Root());

    EXPECT_EQ(built, 2);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Find("_closeButton"), nullptr);
    EXPECT_EQ(stage.Root().ChildCount(), 2u);
    // The builder returns an OpacityGroup, so asking for it as a Button throws. This comes after
    // the counts are checked, so they hold whatever the failed call did first.
    EXPECT_THROW(templates.InstantiateInto<Button>("Popups/RulesPopup", stage.Root()), std::logic_error);
}

TEST(TemplateRegistry, AMissingPathIsAnErrorNamingThePath)
{
    TemplateRegistry templates;
    templates.Register("Screens/LobbyScreen", [] { return std::make_unique<Node>("LobbyScreen"); });
    try
    {
        // One letter short of the registered path.
        templates.Instantiate("Screens/LobyScreen");
        FAIL() << "expected an error";
    }
    catch (const TemplateNotFoundError& error)
    {
        EXPECT_EQ(error.Path(), "Screens/LobyScreen");
        EXPECT_NE(std::string(error.what()).find("\"Screens/LobyScreen\""), std::string::npos);
    }
}
