// A page whose buttons each lead to another page.
#pragma once

#include "popups/PopupPage.h"

namespace qorn {

class ListMenu : public PopupPage {
protected:
    struct Link {
        std::string_view label; // a message key
        popupid page;
    };

    static constexpr float RowY(int row) { return 200 - 122 * static_cast<float>(row); }

    Placed<NuiButton> Entry(int button, Link link, float labelScale = 0.75f)
    {
        destinations.at(button) = link.page;
        return Button(button, Message(link.label), labelScale);
    }

    // Up to five, from the top down, on the buttons from 0.
    void List(std::initializer_list<Link> links)
    {
        for (int row = 0; const Link& link : links) {
            Entry(row, link).Y(RowY(row));
            ++row;
        }
    }

    void Press(int button) override { popup.Push(destinations.at(button)); }

    std::array<popupid, 10> destinations{};
};

} // namespace qorn
