#pragma once

// The game's texts with some of their tables taken away, in a folder of its own: a change to a
// language whose table is gone fails as a missing asset does.

#include "views/framework/ViewTestScene.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizationInstaller.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ViewTest
{

class TextsWithout
{
public:
    // The tables by their asset names ("Localization(French)").
    TextsWithout(std::initializer_list<std::string> missingTables)
    {
        const std::vector<std::string> missing(missingTables);
        const std::filesystem::path to = _folder / "localization";
        std::filesystem::create_directories(to);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(BELOTE_ASSET_DIR) / "localization"))
        {
            if (std::find(missing.begin(), missing.end(), entry.path().stem().string()) == missing.end())
            {
                std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        Localization::LocalizationInstallSettings settings = BuiltInTexts();
        settings.AssetFolder = _folder;
        _texts = Localization::LocalizationInstaller::Install(settings);
    }
    ~TextsWithout()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    TextsWithout(const TextsWithout&) = delete;
    TextsWithout& operator=(const TextsWithout&) = delete;

    Localization::LocalizationController& Controller() const { return *_texts; }

private:
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("belote-texts-" + std::to_string(::getpid()));
    std::shared_ptr<Localization::LocalizationController> _texts;
};

} // namespace ViewTest
