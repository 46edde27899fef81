#pragma once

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

// Makes the standard controls of a view, each named (its objectName), with its laid-out
// text and its place in twips inside its parent (a tab or a frame).
namespace Controls {

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height);
QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height);
// A header over column lists; its words are placed with ColumnHeader::setWordLefts.
ColumnHeader* columnHeader(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height);
// Column lists are pale yellow unless told otherwise.
ListBox* list(QWidget* parent, const char* name, int left, int top, int width, int height,
              bool paleYellow = true);
DropDown* dropDown(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width, int height);
TextBox* textBox(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height);
PictureBox* picture(QWidget* parent, const char* name, bool stretch, int left, int top, int width,
                    int height);

} // namespace Controls
