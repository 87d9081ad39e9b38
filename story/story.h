// Story mode as the scene machine sees it: the intermission scene between story fights.
#pragma once

void IntermissionSceneFrame();
void InitIntermissionData();
void LoadIntermissionImages();
void LoadIntermissionSounds();
