#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees the captions: labels named by their text,
// each the label for the fields it names. Null for other classes.
QAccessibleInterface* captionAccessible(const QString& className, QObject* object);

} // namespace tempovane
