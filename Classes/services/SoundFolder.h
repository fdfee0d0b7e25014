// Plays the sounds of one folder of the package by their bare names.
#pragma once

#include <string>

class SoundFolder {
public:
    void setSoundFilePath(std::string path) { folder = std::move(path); }

    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    // Returns the sound's id.
    unsigned playEffect(const std::string& name, bool loop);
    void stopEffect(unsigned id);
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic(bool release);

private:
    std::string pathOf(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
};
