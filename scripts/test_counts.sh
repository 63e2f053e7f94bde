# How scripts/test counts the tests of a ctest run into its totals (the variables passed,
# failed and skipped, which the caller keeps). Source it; do not run it.

# count_ctest LOG STATUS: adds the tests of a ctest run. Its summary, "N% tests passed, N tests
# failed out of N", counts a skipped test (listed below it as "(Skipped)") among those passed,
# and a disabled one (listed as "(Disabled)") not at all; here both count as skipped. A run
# without that line counts as one failure, and so does a run that failed with no test failing.
count_ctest() {
  local summary total bad skip disabled
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n1 || true)
  if [ -z "$summary" ]; then
    failed=$((failed + 1))
    return
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  bad=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  skip=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$1" || true)
  disabled=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Disabled\)$' "$1" || true)
  passed=$((passed + total - bad - skip))
  failed=$((failed + bad))
  skipped=$((skipped + skip + disabled))
  [ "$2" -eq 0 ] || [ "$bad" -gt 0 ] || failed=$((failed + 1))
}
