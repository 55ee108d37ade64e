/*
 * Builds one TCarefulSearch and returns a function that keeps it alive across calls; Haar is
 * captured by reference, so it must outlive that function.
 */
#include "careful_whole_search.h"

#include <QImage>

#include <memory>

#include "imaging/careful_search.h"

TWholeSearch CarefulWholeSearch(THaar& Haar, const std::string& ConfirmFile) {
  auto careful = std::make_shared<TCarefulSearch>(Haar, ConfirmFile);
  return [careful, &Haar](const TImageView& Picture) {
    // A view of the tool's pixels, not a copy.
    const QImage frame(Picture.Bits, Picture.Width, Picture.Height, Picture.Stride,
                       QImage::Format_BGR888);
    return careful->Find(frame, Haar);
  };
}
