#pragma once

class TLister;

// Makes the window usable without sight or mouse: the Menu key and Shift+F10 open the popup
// menu; assistive technology gets the interfaces of the platform's and the custom controls,
// the window's own (which leaves out the hidden cancel button and the decorations) and the
// names that the controls cannot know themselves.
void MakeAccessible(TLister &lister);
