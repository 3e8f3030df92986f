// belote-icon: draws the application icon at build time, as a PNG of a given size or as SVG.
#include "AppIcon.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>

// A parse failure or a help request returns from within the parse macro with CLI11's own exit
// code; a drawing or writing error gives 1.
int main(int argc, char** argv)
{
    CLI::App app{"Draws the game's application icon into FILE: a square PNG of --size pixels, or a "
                 "scalable picture when FILE ends in .svg."};
    std::filesystem::path file;
    int size = 256;
    app.add_option("FILE", file, "The picture to write (.png or .svg)")->required();
    app.add_option("--size", size, "The PNG's width and height in pixels")->check(CLI::Range(16, 1024));
    CLI11_PARSE(app, argc, argv);
    try
    {
        // The comparison is exact: "icon.svg" becomes SVG, any other ending becomes PNG. The size
        // is range-checked in both cases but used only for PNG.
        if (file.extension() == ".svg")
        {
            Tools::AppIcon::WriteSvg(file);
        }
        else
        {
            Tools::AppIcon::WritePng(file, size);
        }
    }
    catch (const std::exception& error)
    {
        std::cerr << "belote-icon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
