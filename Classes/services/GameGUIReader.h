// The reader through which the screens load their layouts, whose buttons it makes `GameButton`s.
#pragma once

#include <memory>

#include "engine/ui/LayoutReader.h"

class GameWidgetPropertiesReader0300 : public engine::WidgetPropertiesReader0300 {
public:
    std::string getGUIClassName(const std::string& name) override;
};

class GameGUIReader : public engine::LayoutReader {
public:
    static GameGUIReader* getInstance();
    static void destroyInstance();
    GameGUIReader();

    engine::Widget* widgetFromJsonFile(const char* fileName) override;
    // The same, but never null: an empty root stands in for a file that cannot be read.
    static engine::Widget* load(const char* fileName);
    // Null, and reported, for a file that cannot be read: for a popup that had better not open than open empty.
    static engine::Widget* tryLoad(const char* fileName);

private:
    static inline std::unique_ptr<GameGUIReader> instance;
};
