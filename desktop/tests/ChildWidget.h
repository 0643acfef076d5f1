#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace desktop {

// The form's child widget of that object name; a failed expectation when it has none.
template <class T> T* kind(const QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace desktop
