; Quantified floating-point constraints.
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
(set-logic ALL)
(declare-const c (_ FloatingPoint 3 4))
(declare-const b (_ BitVec 4))
(assert (forall ((x (_ BitVec 2))) (not (fp.eq c ((_ to_fp 3 4) RNE ((_ zero_extend 2) x))))))
(assert (fp.isNormal c))
(assert (fp.lt c ((_ to_fp 3 4) RNE #b0011)))
(assert (fp.gt c ((_ to_fp 3 4) RNE #b0000)))
(check-sat)
(assert (forall ((x (_ FloatingPoint 3 4))) (=> (fp.lt x c) (fp.lt x ((_ to_fp 3 4) RNE b)))))
(check-sat)
(assert (forall ((x (_ FloatingPoint 3 4))) (or (fp.isNaN x) (fp.leq x c))))
(check-sat)
