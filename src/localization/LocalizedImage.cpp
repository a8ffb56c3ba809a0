/*
 * Loads the text key and leaves the picture as authored.
 */
#include "localization/LocalizedImage.h"

#include "platform/Fields.h"

void LocalizedImage::Deserialize(const platform::Fields& f) { f.Get("key", key); }
