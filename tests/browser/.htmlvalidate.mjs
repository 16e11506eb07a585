// The rules html-validate checks the HTML5 pages against: the recommended preset, less the
// rules below, each with the reason it does not hold for these pages.
export default {
    extends: ['html-validate:recommended'],
    rules: {
        // The picture's border and its scaling with the window stand in its own style
        // attribute, beside the picture they belong to: the one element they concern, and
        // where Load from file reads them back from.
        'no-inline-style': 'off',
        // The page's title is the user's, written as typed: a long one is theirs to keep.
        // The map check advises on one beyond what search results show.
        'long-title': 'off',
    },
};
