// A view that shows a web page without leaving the game.
#pragma once

#include <string>

namespace qorn {

class InAppBrowser {
public:
    virtual ~InAppBrowser() = default;

    virtual void Show(const std::string& url) = 0;
};

} // namespace qorn
