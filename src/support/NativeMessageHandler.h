// Passes on the texts that the platform's side of the app sends, such as the button pressed in a native dialog.
#pragma once

#include "engine/Component.h"
#include "engine/Single.h"

#include <string>

namespace qorn {

class NativeMessageHandler : public Component, public Single<NativeMessageHandler> {
public:
    NativeMessageHandler() : Component(Stage::Never) {}

    Signal<const std::string&> onMessage;

    // On the main thread only.
    void HandleMessage(const std::string& message) { onMessage(message); }
};

} // namespace qorn
