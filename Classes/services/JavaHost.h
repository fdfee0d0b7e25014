// The one seam between the game and whatever embeds it: calls of static methods of a Java class.
#pragma once

#include <string>
#include <variant>
#include <vector>

using JavaArgument = std::variant<int, bool, double, std::string>;

struct JavaCall {
    std::string className;  // with slashes
    std::string method;
    std::string signature;  // a JNI signature whose result is void or a string
    std::vector<JavaArgument> arguments;
};

class JavaHost {
public:
    // The host is not owned, and uninstalls itself when it dies. With none installed, no method is found.
    static void install(JavaHost* host) { s_installed = host; }
    static JavaHost* installed() { return s_installed; }

    virtual ~JavaHost() {
        if (s_installed == this) s_installed = nullptr;
    }

    // The result is empty for a void method, a null result and a method that is not found.
    virtual std::string callStatic(const JavaCall& call) = 0;

private:
    static inline JavaHost* s_installed = nullptr;
};
