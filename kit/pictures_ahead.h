// Batches of pictures decoded ahead of the calls that will ask for them. For the kit's picture files only.
#pragma once

#include <vector>

#include "kit/kit.h"
#include "kit/picture_making.h"

namespace kit {

// Takes the batch decoded ahead for the very same sources (bytes, masks, tiles and colour key), if there is
// one: what it made and its plans, made and planned as the call would make and plan them now, and true;
// false, and nothing taken, when there is none (CreateImagesFromMemory).
bool TakeBatchAhead(const ImageSource* sources, int count, std::vector<Planned>* planned,
                    std::vector<Made>* made);

// Drops every batch decoded ahead but those kept through this delete of every picture, which then go with the
// next (DeleteAllImages).
void DropPicturesAhead(bool keepThoseKept);

// Drops every batch decoded ahead, and counts none taken (ResetPictureStore).
void ResetPicturesAhead();

}  // namespace kit
