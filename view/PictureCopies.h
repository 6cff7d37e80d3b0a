#pragma once

class PictureView;

// What the picture's menu copies to the clipboard and saves to a file the person chooses, of a
// view: the picture as it is (PNG), the view as the screen shows it (magnified, with the grid and
// the lines, without the readout), and the last change's steps as a table. Each does nothing
// where the view has nothing of the kind.
void CopyPicture(const PictureView& View);
void CopyView(const PictureView& View);
void CopySteps(const PictureView& View);
void SavePicture(PictureView& View);
void SaveView(PictureView& View);
void SaveSteps(PictureView& View);
