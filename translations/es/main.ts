<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::BibleMenu</name>
    <message>
        <source>The new file could not take its place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) of %1 are now in the new file, each on the verse of its reference.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>

The new file lacks these verses; their notes went to the verse before:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be carried into the new file: %1

They are kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::BookmarkMenu</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit/View/Delete Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::CommandBar</name>
    <message>
        <source>A&amp;dvanced Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search (Query) for many pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find P&amp;revious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All Adjacent Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in your &amp;notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Two &amp;Bibles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::Finder</name>
    <message>
        <source>Please enter some text to look for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Finding Text: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the current verse no other contained the text: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior to the current verse no other contained the text: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::HelpMenu</name>
    <message>
        <source>Quick &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Key Listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::KeyboardCommands</name>
    <message>
        <source>&amp;Go to Reference...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text at Stored Si&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::Navigation</name>
    <message>
        <source>Feature unavailable while in a Query. Simply press the UnQuery button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a query you can&apos;t use this control. Instead use the big black arrows on top. To turn off the query, choose the button seventh from the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more verses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are at the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Testament</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::NotePane</name>
    <message>
        <source>The note of %1 could not be stored; leave it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No verse is shown, so there is no note to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note stays here and is stored once the file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Saving Note: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note of %1 was changed elsewhere since it was shown here. What you typed here was added after the note now in the file, so nothing is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note for: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note keeps changing in the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::PageView</name>
    <message>
        <source>Quillora %1 [%2]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::frmMain</name>
    <message>
        <source>Export &amp;Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Translation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search study notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnQuery pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Testament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitter between page and note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next or previous verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book under the thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Text File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main Text Font/Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note Text Font/Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Query Text Font Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General Output Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favorite Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
