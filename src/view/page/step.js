// Step mode for the view's page: shows the run one step at a time.
'use strict';
window.sorttracesteps = { setup() {} };
