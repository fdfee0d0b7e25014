// A shared library opened as it is first needed rather than with the program, for one that the first frame does
// not use and whose loading, with the libraries that it brings along, would hold that frame back.
#pragma once

#include <SDL_loadso.h>

namespace engine {

class Library {
public:
    // Kept open for the rest of the run: unloading a library that may have started threads is not safe.
    explicit Library(const char* file) : _handle(SDL_LoadObject(file)) {}

    // Sets the function to the library's one of that name; false, with the reason in SDL's error, if there is none.
    template <class Function>
    bool find(const char* name, Function& function) const {
        function = _handle ? reinterpret_cast<Function>(SDL_LoadFunction(_handle, name)) : nullptr;
        return function != nullptr;
    }

private:
    void* _handle;
};

}  // namespace engine
