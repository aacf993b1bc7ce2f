// Gives a new control its objectName (the same as its member name) where it is created.
#pragma once

#include <QString>

namespace tavu {

template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

}  // namespace tavu
