#pragma once

#include <QObject>
#include <QString>

namespace platform {

// For an accessibility factory, which is asked once for each class of an object from its own
// class up: the object as a T when the class asked for is exactly T, else null, so that another
// factory may serve a class derived from T. The name comes from T's meta-object, namespace and all.
template <class T> T *ExactlyA(const QString &className, QObject *object)
{
    return className == QLatin1StringView(T::staticMetaObject.className()) ? qobject_cast<T *>(object) : nullptr;
}

// Teaches the toolkit's accessibility layer the platform's own controls: speed buttons as push
// buttons, labels as static text, the picture as a graphic, drop-down lists as lists of items
// and shapes as decorations. Safe to call more than once.
void InstallPlatformAccessibility();

} // namespace platform
