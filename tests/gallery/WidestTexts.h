#pragma once

#include <QString>
#include <QStringView>

// The texts of the widest farm: each as long as the box that takes it,
// whether typed into a card or picked from a list.
namespace gallery {

// `text` followed by words to `width` characters, as a farmer who fills a
// box to its last character types it: it ends on a letter, never a blank.
QString lengthened(QStringView text, int width);

// Gives every whole-list editor's list the longest item it accepts, every
// address book (third parties of each category, storage places,
// laboratories) an entry whose every box is full, and the farm's contacts a
// name as long as its box takes, each through the list's own save. False
// when one was not written whole.
bool writeWidestLists();

// The item writeWidestLists gives the list stored in `file`.
QString widestItem(QStringView file);
// The name writeWidestLists gives the farm's contact, and the label of its
// third parties (one label in every category).
QString widestContact();
QString widestThirdParty();
// The storage place writeWidestLists files, as a card copies it.
struct StoragePlace {
    QString name;
    QString type;
    QString location;
};
StoragePlace widestStoragePlace();

} // namespace gallery
