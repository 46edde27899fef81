// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TwipsRect.h"

#include <QString>

class ColumnHeader;
class DropDown;
class ListBox;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TextBox;

// Column lists are pale yellow; pick lists and the row numbers of a table are not.
enum class ListColour { PaleYellow, Plain };
// A picture stretched to its place, or shown at its own size.
enum class PictureFit { Stretch, OwnSize };

// Makes the standard controls of a view, each named (its objectName), with its laid-out
// text and its place in twips inside its parent (a tab or a frame).
namespace Controls {

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, TwipsRect place);
QLabel* label(QWidget* parent, const char* name, const QString& caption, TwipsRect place);
// A header over column lists; its words are placed with ColumnHeader::setWordLefts.
ColumnHeader* columnHeader(QWidget* parent, const char* name, const QString& caption,
                           TwipsRect place);
ListBox* list(QWidget* parent, const char* name, TwipsRect place,
              ListColour colour = ListColour::PaleYellow);
DropDown* dropDown(QWidget* parent, const char* name, const QString& text, TwipsRect place);
TextBox* textBox(QWidget* parent, const char* name, const QString& text, TwipsRect place);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, TwipsRect place);
PictureBox* picture(QWidget* parent, const char* name, TwipsRect place, PictureFit fit);

} // namespace Controls
