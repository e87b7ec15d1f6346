// Not built yet: this only gives the other screens something to call.
#include "shell/lessons/Tutorials.h"

namespace qorn {

void Tutorials::CreateTutorial(NuiRoot&)
{
    tutorialContainer = &NuiContainer::Create("tutorialContainer");
    tutorialContainer->SetHidden(true);
}
void Tutorials::processTutorial() {}
void Tutorials::processXButtonPress() {}
void Tutorials::HideLesson() {}
void Tutorials::SetALessonsTimer(tutorialid, float) {}
void Tutorials::GenerateACoin(float, float, int) {}

} // namespace qorn
