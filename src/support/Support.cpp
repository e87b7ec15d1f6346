#include "support/Support.h"

#include "engine/SceneObject.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "support/TextHandler.h"

namespace qorn {

void InstallSupport()
{
    SceneObject& home = SceneObject::Create("[Support]");
    home.KeepAcrossScenes();
    home.Add<Data>();
    home.Add<Kestrune::ConfigHandler>();
    home.Add<Kestrune::TextHandler>();
}

} // namespace qorn
