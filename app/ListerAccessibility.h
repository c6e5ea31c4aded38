#pragma once

class TLister;

// Gives the window and its controls their faces for assistive technology: the interfaces of
// the platform's and the custom controls, the window's own (which leaves out the hidden
// cancel button and the decorations) and the names that the controls cannot know themselves.
void DescribeForAssistiveTechnology(TLister &lister);
