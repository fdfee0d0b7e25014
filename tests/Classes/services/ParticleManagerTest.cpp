/*
 * Registers two descriptions under one key, from files whose life equals their name, and expects
 * the first to stay and an unknown key to give an empty dictionary.
 */
#include "services/ParticleManager.h"

#include <fstream>

#include "support/EngineTest.h"

using ParticleManagerTest = EngineTest;

TEST_F(ParticleManagerTest, AKeyKeepsItsFirstDescription) {
    ParticleManager* cache = ParticleManager::getInstance();
    for (const std::string life : {"1", "2"}) {
        std::ofstream(assets.path() / life) << "<plist><dict><key>life</key><real>" << life << "</real></dict></plist>";
        cache->AddPlistData(life, "spark");
    }
    EXPECT_EQ(cache->GetPlistData("spark")["life"].asInt(), 1);
    EXPECT_TRUE(cache->GetPlistData("smoke").asDictionary().empty());
}
