/*
 * Declares level in deep::good, where good is the inner namespace, not the outermost.
 */
namespace deep::good {
int level;
}
