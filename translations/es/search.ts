<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::QueryMode</name>
    <message>
        <source>The translation file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no verses with the attributes you chose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Setting up Query: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::frmHolyTextFind</name>
    <message>
        <source>&amp;Find First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIND FIRST: Search from beginning for text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIND NEXT: Search from this point forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIND PREVIOUS: Search from this point backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUERY: List only verses matching conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joins text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Finding Text: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no verses containing your search criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Find</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::frmIndex</name>
    <message>
        <source>Index of Found Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To &apos;This&apos; Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click on item you wish to see. Choose the TOOLS|OPTIONS menu to change preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now building index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Item: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem creating the Index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the verse you would like to go to first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verse is no longer in the open translation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Getting Index Item: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::frmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more notes contain the text: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Note Search: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::frmQuery</name>
    <message>
        <source>Query Bible to view only certain verses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the the scope of your Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book(s) to search through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between text %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears all text from this form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancels search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced search techniques for selected texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s a Query? Simply put, when you specify what to look for, Quillora will only then list those verses that match your conditions. You may want to make an Index of these pages. To do this, press the OK button, then from the TOOLS menu choose INDEX.  To get all the verses back, just press the UNQUERY button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search current Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only New Testament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Old Testament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Books (New)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Books (Old)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Books (Both)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses which texts to search through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doing the Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Displaying Query: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the text here to search for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
