#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/SanitizerOptions.h"

namespace {

#ifdef SKYREND_ADDRESS_SANITIZER
constexpr int kChecked = 10;  // the child's status once the check has come through, plus the leaks that it found

void* volatile lost = nullptr;

// Holds nothing of the chunk once it returns, so that only the leak check can know of it.
[[gnu::noinline]] void loseAChunk() {
    lost = std::malloc(77);
    lost = nullptr;
}
#endif

// The leak check reads every living thread's thread-local blocks, among them those that the loader made with malloc
// for a library opened after start, such as the GL driver's shader compiler. Where such a block lies is chance; the
// check must come through wherever it is, and still find a leak, also with the block 16 bytes past a page boundary,
// the place that once ended it with the checker's own fault.
TEST(LeakCheck, FindsALeakWithAThreadLocalBlockSixteenBytesPastAPage) {
#ifndef SKYREND_ADDRESS_SANITIZER
    GTEST_SKIP() << "only a build with AddressSanitizer checks for leaks";
#else
    std::FILE* said = std::tmpfile();
    ASSERT_TRUE(said);
    const pid_t child = fork();
    if (child == 0) {
        dup2(fileno(said), STDERR_FILENO);
        void* module = dlopen(SKYREND_THREAD_LOCAL_MODULE, RTLD_NOW);
        auto* touch = module ? reinterpret_cast<void* const* (*)()>(dlsym(module, "touchThreadLocalBlock")) : nullptr;
        if (!touch) _exit(3);
        // Chunks of one size are handed out a stride apart, so the block, the next of its size, lands where asked.
        static std::array<void*, 1 << 16> held;
        const auto address = [](const void* chunk) { return reinterpret_cast<std::uintptr_t>(chunk); };
        std::size_t count = 0;
        for (; count < held.size(); ++count) {
            held[count] = std::malloc(sizeof(void* [3]));
            const std::uintptr_t stride = count > 0 ? address(held[count]) - address(held[count - 1]) : 0;
            if (count > 0 && (address(held[count]) + stride) % 4096 == 16) break;
        }
        const bool placed = count < held.size() && address(touch()) % 4096 == 16;
        for (std::size_t i = 0; i <= count && i < held.size(); ++i) std::free(held[i]);
        if (!placed) _exit(4);
        loseAChunk();
        // Ends the process with the checker's own fault, status 1, if it reads where no memory is.
        _exit(kChecked + __lsan_do_recoverable_leak_check());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::string output(1 << 16, '\0');
    output.resize(std::max<ssize_t>(0, pread(fileno(said), output.data(), output.size(), 0)));
    std::fclose(said);
    ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << output;
    EXPECT_NE(WEXITSTATUS(status), 3) << "the library did not open";
    EXPECT_NE(WEXITSTATUS(status), 4) << "the block could not be placed 16 bytes past a page";
    EXPECT_EQ(WEXITSTATUS(status), kChecked + 1) << output;
    EXPECT_THAT(output, testing::HasSubstr("Direct leak of 77 byte(s)"));
#endif
}

}  // namespace
