/*
 * Creates one scene object that is kept through scene changes and adds the support components to
 * it, so the components share that object's lifetime.
 */
#include "support/Support.h"

#include "engine/SceneObject.h"
#include "support/AndroidUtils.h"
#include "support/ConfigHandler.h"
#include "support/Data.h"
#include "support/DeviceHelper.h"
#include "support/DeviceID.h"
#include "support/Download.h"
#include "support/NativeMessageHandler.h"
#include "support/PendingVC.h"
#include "support/SceneLoad.h"
#include "support/SuperSave.h"
#include "support/TextHandler.h"

namespace qorn {

void InstallSupport()
{
    SceneObject& home = SceneObject::Create("[Support]");
    home.KeepAcrossScenes();
    home.Add<AndroidUtils>();
    home.Add<GooglePlayHelper>();
    home.Add<Data>();
    home.Add<Kestrune::ConfigHandler>();
    // Adding it fills nothing in: until SetUpTextFile runs, isReady is false and a text asked for
    // comes back as "@@@@".
    home.Add<Kestrune::TextHandler>();
    home.Add<Common::Modules::SuperSave>();
    home.Add<NativeMessageHandler>();
    home.Add<Toolbox::DeviceHelper>();
    home.Add<Toolbox::DeviceID>();
    home.Add<Toolbox::Download>();
    home.Add<Toolbox::PendingVC>();
    home.Add<Toolbox::SceneLoad>();
}

} // namespace qorn
