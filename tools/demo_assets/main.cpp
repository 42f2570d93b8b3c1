// Draws every picture and synthesises every sound of the demo game "The Last Light of Gull Rock",
// or the program's icon. Usage: make_demo_assets GAME_FOLDER | make_demo_assets --icons FOLDER
#include "subjects.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: make_demo_assets GAME_FOLDER\n       make_demo_assets --icons FOLDER\n");
        return 2;
    }
    // Text is drawn into some pictures; fonts need an application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    demo_assets::Output out{QString::fromLocal8Bit(argv[argc - 1])};
    if (icons) {
        demo_assets::make_icons(out);
    } else {
        demo_assets::make_rooms(out);
        demo_assets::make_items(out);
        demo_assets::make_characters(out);
        demo_assets::make_interface(out);
        demo_assets::make_maps(out);
        demo_assets::make_sounds(out);
    }
    return out.failures == 0 ? 0 : 1;
}
