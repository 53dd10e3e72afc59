; a * b = (-a) * (-b) for every a and b: unsat negated.
(set-logic QF_BV)
(declare-const a (_ BitVec 8))
(declare-const b (_ BitVec 8))
(assert (not (= (bvmul a b) (bvmul (bvneg a) (bvneg b)))))
(check-sat)
(exit)
