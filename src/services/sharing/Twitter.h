// Fetches the pictures that go with a post into the data folder, and pays the rewards for tweeting.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <string>

namespace qorn {

class Twitter : public Component, public Single<Twitter> {
public:
    struct Config {
        std::string key;
        std::string secret;
    };

    explicit Twitter(Config config) : Component(Stage::Never), twitterConfig(std::move(config)) {}

    // Each takes the picture's whole address. A download that fails writes no file.
    Task getIconBytes(std::string path);
    Task getPuzzleImageBytes(std::string path);

    void doTweetSuccessStuff();

    const Config twitterConfig;
    std::string iconImg;
    std::string puzzleImg;
};

} // namespace qorn
