#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tempovane {

// How assistive technology sees the link captions and link lines: as links,
// named by the text they show, described by the address they open (their
// accessible description), pressed by their default action. Null for other
// classes.
QAccessibleInterface* linkAccessible(const QString& className, QObject* object);

} // namespace tempovane
